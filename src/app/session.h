#pragma once

namespace cuvela {

/// Forgets what the windows have left for one another: the shared variables, every record buffer, the forms' last
/// records and places, the kept error and any redirection of prints; a session starts from nothing of another.
void resetSession();

}  // namespace cuvela
