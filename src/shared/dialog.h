#pragma once

#include <functional>

#include "dorvane/globals.h"
#include "runtime/ui/window.h"

namespace cuvela {

/// A procedure's side of the request codes: it takes the request at once, and leaves its answer on every way out.
class RequestScope {
 public:
  RequestScope();
  ~RequestScope() { GlobalResponse = completed_ ? Response::Completed : Response::Cancelled; }
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;

  Request request() const { return request_; }
  bool completed() const { return completed_; }
  void complete() { completed_ = true; }

 private:
  Request request_;
  bool completed_ = false;
};

/// The caller's side: true when the procedure answered that it had completed.
[[nodiscard]] bool call(Request request, const Handler& procedure);

/// The window of a procedure that is neither a list nor a form.
class Dialog : public RequestScope, public Window {
 public:
  using Window::Window;
};

}  // namespace cuvela
