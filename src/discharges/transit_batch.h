#pragma once

namespace cuvela {

/// Gives the patients whose transit has ended their permanent type back, in one transaction over the orders of every
/// centre. False when it failed, and has said so.
[[nodiscard]] bool ActualizarEstadoPacientes();
/// The same without asking first.
[[nodiscard]] bool restorePermanentTypes();

}  // namespace cuvela
