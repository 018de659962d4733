#pragma once

namespace velmarion {

class TEngine;

// Brings an older database to the current version; the engine's constructor calls it, before any other thread has the
// engine. A failure goes to the log, and the engine then serves whatever schema there is. A database that is up to
// date, of an unknown version or out of reach is left alone. Machines that start together take turns.
void UpgradeDatabase(TEngine& engine);

}  // namespace velmarion
