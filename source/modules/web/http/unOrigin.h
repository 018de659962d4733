// Which site a browser says that a request was sent from. A page of another site can make a browser send a form to
// this one, cookies and all; the browser then names that page's site, and nothing in the page can change that.
#pragma once

#include "modules/web/http/unRequest.h"

namespace velmarion {

// False when the request's Origin, or lacking that its Referer, names a site other than the one the request was sent
// to, as its Host says. Schemes are not compared, since a proxy in front may speak HTTPS for the site. A request with
// neither header comes from a tool or an old browser, and is taken.
bool IsFromOwnSite(const TIdHTTPRequestInfoFromApache& request);

}  // namespace velmarion
