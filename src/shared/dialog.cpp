#include "shared/dialog.h"

#include <utility>

namespace cuvela {

RequestScope::RequestScope() : request_{std::exchange(GlobalRequest, Request::None)} {
  GlobalResponse = Response::None;
}

bool call(Request request, const Handler& procedure) {
  // A selector may call forms of its own while the form that called it has a toolbar move pending.
  const Tool pending = std::exchange(VCRRequest, Tool::None);
  GlobalRequest = request;
  GlobalResponse = Response::None;
  procedure();
  GlobalRequest = Request::None;
  if (request == Request::Select) VCRRequest = pending;
  return GlobalResponse == Response::Completed;
}

}  // namespace cuvela
