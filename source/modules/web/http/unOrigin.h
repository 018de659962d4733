// Which site a browser says that a request was sent from. A page of another site can make a browser send a form to
// this one, cookies and all; the browser then names that page's site, and nothing in the page can change that.
#pragma once

#include <string>

#include "modules/web/http/unRequest.h"

namespace velmarion {

// Whether the browser says that the request comes from a page of this site. Its own word, Sec-Fetch-Site, decides
// where it is sent, since no proxy changes it: only "same-origin" and "none" (typed, or a bookmark) are taken, and
// "same-site" is refused, since another port or name of the same domain may be somebody else's. Browsers send it only
// over HTTPS or to the machine itself; without it the Origin, or lacking that the Referer, must name the Host that the
// request was sent to or one that a proxy in front received it for (X-Forwarded-Host). Schemes are not compared, since
// a proxy may speak HTTPS for the site. A request that names no sender at all comes from a tool or an old browser, and
// is taken.
bool IsFromOwnSite(const TIdHTTPRequestInfoFromApache& request);

// One line of what the request said of where it came from and where it went, so that the log tells a forgery from a
// proxy that passes on too little.
std::string DescribeSender(const TIdHTTPRequestInfoFromApache& request);

}  // namespace velmarion
