/*
 * Keeps one error state for the whole process, which `lastError` hands out by reference and each
 * `setLastError` replaces entirely. The overload with a file name builds a state and passes it on
 * to the other, which fills in the Spanish standard text.
 */
#include "runtime/store/status.h"

namespace cuvela {
namespace {

ErrorState latest;

const char* textOf(Error error) {
  switch (error) {
    case Error::None: return "";
    case Error::FileNotFound: return "Archivo no encontrado";
    case Error::Locked: return "Archivo en uso por otra estación";
    case Error::NoRecord: return "Registro no disponible";
    case Error::DuplicateKey: return "Clave duplicada";
    case Error::Held: return "Registro en uso en otra estación";
    case Error::InvalidKey: return "Hay que reconstruir las claves";
    case Error::InvalidFile: return "Archivo de datos inválido";
    case Error::AlreadyOpen: return "El archivo ya está abierto";
    case Error::Changed: return "Cambiado por otra estación";
    case Error::Driver: return "Error del sistema de archivos";
  }
  return "";
}

}  // namespace

const ErrorState& lastError() { return latest; }

Status setLastError(ErrorState state) {
  latest = std::move(state);
  // A failure that brings its own text keeps it; a success loses whatever text it came with.
  if (latest.status || latest.text.empty()) latest.text = textOf(latest.status.error());
  return latest.status;
}

Status setLastError(Status status, std::string file) {
  return setLastError({.status = status, .file = status ? "" : std::move(file)});
}

}  // namespace cuvela
