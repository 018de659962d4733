#pragma once

#include "modules/web/producers/unPageProducer.h"

namespace velmarion {

// Serves an item of one of the lists in memory, for browsers to keep.
template <const TDirectoryPath& Directory, const TResourceList& List>
class TResourceProducer : public TPageProducer {
 public:
  using TPageProducer::TPageProducer;

  static bool Accepts(const TIdHTTPRequestInfoFromApache& request) {
    return Directory(request) && List.FindByPath(request.Document) != nullptr;
  }

 private:
  virtual std::string_view ContentType() const = 0;

  bool IsAnonymous() const final { return true; }

  // The date never moves: new contents get new URLs through StaticVersion.
  void Serve() final {
    RenderCached(*List.FindByPath(Request.Document), ContentType(), TDateTime::FromCalendar({2007, 5, 17}));
  }
};

}  // namespace velmarion
