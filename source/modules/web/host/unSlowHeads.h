// One address may keep only a quarter of Apache's threads waiting for request heads; a further head of it is read only
// as far as it has already arrived. A slow head holds its thread until it is whole, so otherwise one machine that sends
// headers a line at a time stops the site. A head that arrives whole, as a browser sends it, is never refused: many
// participants may share one address.
#pragma once

namespace velmarion {

// Called when the module registers its hooks.
void RegisterSlowHeadHooks();

}  // namespace velmarion
