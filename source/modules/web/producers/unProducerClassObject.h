#pragma once

#include <memory>

namespace velmarion {

class TIdHTTPRequestInfoFromApache;
class TProducer;
struct TPageCall;

// One entry of the page table.
struct TProducerClassObject {
  bool (*Accepts)(const TIdHTTPRequestInfoFromApache& request);
  std::unique_ptr<TProducer> (*Create)(const TPageCall& call);
};

// `TPage::Accepts` is one of the path matchers, or a static function of the page's own.
template <class TPage>
constexpr TProducerClassObject PageClass = {
    [](const TIdHTTPRequestInfoFromApache& request) { return TPage::Accepts(request); },
    [](const TPageCall& call) -> std::unique_ptr<TProducer> { return std::make_unique<TPage>(call); }};

}  // namespace velmarion
