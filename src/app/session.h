#pragma once

namespace cuvela {

/// Forgets what the windows have left for one another: the shared variables, every record buffer, the forms' last
/// records and places, the kept error, any redirection of prints and a wait for other stations given up; a session
/// starts from nothing of another.
void resetSession();

}  // namespace cuvela
