/*
 * Shows the standard warnings from one table of wordings and carries an error from the operation
 * that failed to the warning that tells it. `KEEPERROR` saves the latest error and rolls back; the
 * next `SHOWWARNING` takes the saved error, empties the store, fills in the text and asks the
 * user. The store is a single one for the whole program, so a second `KEEPERROR` replaces an error
 * not yet shown. The functions for failed reads go round it and use the latest error directly.
 */
#include "shared/warnings.h"

#include <utility>
#include <vector>

#include "runtime/store/transaction.h"
#include "runtime/ui/window.h"
#include "runtime/values/require.h"
#include "runtime/values/strings.h"

namespace cuvela {
namespace {

using enum Answer;

// One row of the table. A row that stops after its text gets a single Ok button and the
// exclamation sign. `preferred` has to be one of `buttons`, so a row that changes the buttons
// should set it too, as those that ask Yes or No do.
struct Wording {
  Warning warning;
  const char* caption;
  const char* text;  ///< {E} is the error, {T} the caller's text, {t} the same in lower case
  std::vector<Answer> buttons{Ok};
  Answer preferred = Ok;
  Sign sign = Sign::Exclamation;
  // When set, any answer but Yes ends the program with this text. Rows with only an Ok button
  // therefore always end it, while `InvalidKey` lets the program go on after Yes.
  const char* haltsWith = nullptr;
};

// clang-format off
const std::vector<Wording> wordings = {
  {Warning::InvalidFile, "Archivo Inválido",
   "Error: ({E}) accediendo {T}. Pulse Aceptar para finalizar esta aplicación.",
   {Ok}, Ok, Sign::Exclamation, "¡Archivo Inválido!"},
  {Warning::InvalidKey, "Clave Inválida ",
   "{T} clave inválida. ¿Desea reconstruir la clave?",
   {Yes, No}, Yes, Sign::Question, "¡Clave Inválida!"},
  {Warning::RebuildFailed, "Error reconstruyendo clave",
   "Error: ({E}) reparando la clave para {T}. Pulse Aceptar para finalizar esta aplicación.",
   {Ok}, Ok, Sign::Exclamation, "¡Error reconstruyendo clave!"},
  {Warning::CreateFailed, "Error de creación de archivo",
   "Error: ({E}) creando {T}. Pulse Aceptar para finalizar esta aplicación.",
   {Ok}, Ok, Sign::Exclamation, "¡Error en creación de archivo!"},
  {Warning::OpenAfterCreateFailed, "Error de creación de archivo",
   "Error: ({E}) abriendo archivo creado:{T}. Pulse Aceptar para finalizar esta aplicación.",
   {Ok}, Ok, Sign::Exclamation, "¡Error en creación de archivo!"},
  {Warning::HasChildren, "Error de integridad referencial (Eliminación)",
   "Este registro está referenciado desde el archivo {T}. Este registro no puede ser eliminado mientras  exista la "
   "referencia."},
  {Warning::InsertFailed, "Error Agregando registro",
   "Un error se ha experimentado durante la actualización  del registro.  Error: {E}."},
  {Warning::UpdateFailed, "Error en actualización",
   "Un error ({E}) ha sido experimientado mientras se trataba de actualizar el registro.  Probable Causa: {T}."},
  {Warning::RetryUpdate, "Error Actualizando registro",
   "Un error se ha experimientado mientras se modificaba este registro. ¿Desea intentar guardar el registro?",
   {Yes, No, Cancel}, Cancel},
  {Warning::DeleteFailed, "Error borrando registro",
   "Un error ({E}) ha sido experimientado mientras se intentaba borrar el registro para el archivo {T}."},
  {Warning::RetryDelete, "Error Actualizando registro",
   "Un error se ha experimientado mientras se borraba este registro. ¿Desea intentar guardar el registro?",
   {Yes, No, Cancel}, Cancel},
  {Warning::InsertNotAllowed, "Requerimiento inválido",
   "Este procedimiento es llamado para agregar un registro, sin embargo, este procedimiento no tiene permitido "
   "hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
  {Warning::DeleteNotAllowed, "Requerimiento inválido",
   "Este procedimiento es llamado para borrar un registro, sin embargo, este procedimiento no tiene permitido "
   "hacerlo.  Presione Aceptar para volver al procedimiento que lo llamó."},
  {Warning::ConfirmCancel, "Cancelando actualización",
   "¿Está seguro que desea cancelar?",
   {Yes, No}, No, Sign::Question},
  {Warning::DuplicateKey, "Error de duplicación de clave",
   "Agregando este registro se produce una duplicación para la clave: {T}"},
  {Warning::NumberingFailed, "Error de Auto Incremento",
   "El intento de numeración automática de este registro ha fallado.  Error: {E}.",
   {Retry, Cancel}, Cancel},
  {Warning::AccessFailed, "Error de acceso al archivo",
   "Archivo ({T}) no puede ser abierto.  Error: {E}."},
  {Warning::ConfirmDelete, "Confirmar borrado",
   "¿Está seguro que desea eliminar el registro seleccionado?",
   {Ok, Cancel}, Cancel, Sign::Question},
  {Warning::SaveChanges, "Actualización cancelada",
   "¿Desea guardar los cambios en este registro?",
   {Yes, No, Cancel}, No, Sign::Question},
  {Warning::BeginFailed, "Error en planeo de transación",
   "Error: ({E}) mientras se iniciaba la transacción en {t}.  {T} transación cancelada."},
  {Warning::ReadFailed, "Error en recuperación de registro",
   "Error: ({E}) mientras se intentaba acceder al registro del archivo {T}.  Volviendo a la ventana previa."},
  {Warning::ViewFailed, "Error abriendo vista",
   "Error: ({E}) mientras se intentaba abrir la vista actual. Filtros y Limite de Rangos ignorados."},
  {Warning::ChangedByAnother, "Registro no actualizado",
   "Este registro ha sido cambiado por otra estación. Esos cambios ahora son mostrados. Utilice Ctrl+' para "
   "recuperar sus cambios."},
};
// clang-format on

ErrorState keptError;

std::string describe(const ErrorState& error) {
  // For a driver error the status code would only say that the driver failed, so the driver's own
  // code is shown instead.
  const int code = error.status == Error::Driver ? error.driverCode : error.status.code();
  // A description "Disco lleno" with code 90 gives "Disco lleno (90)". The limit of 150 applies to
  // the whole, so a very long description pushes the code out of the text.
  return std::string{left(concat(clip(error.description()), " (", code, ")"), 150)};
}

std::string textOf(const Wording& wording, const ErrorState& error, std::string_view text1) {
  // Without an error, or with a conflict, there is nothing useful to put in {E}. The fixed
  // sentence replaces the whole wording, and the caller's text is not shown either.
  if (wording.warning == Warning::UpdateFailed && (error.ok() || error.status == Error::Changed)) {
    return "Este registro ha sido cambiado por otra estación.";
  }
  std::string text = replaceAll(wording.text, "{E}", describe(error));
  // `BeginFailed` with "Update" reads "en update" for {t} and "Update transación cancelada" for
  // {T}. The caller's text goes in after the error, so an {E} inside it would stay as it is.
  return replaceAll(replaceAll(text, "{t}", lower(clip(text1))), "{T}", clip(text1));
}

Answer show(Warning warning, const ErrorState& error, std::string_view text1) {
  // Each `Warning` that is shown needs its row in `wordings`, so a new enumerator must be added
  // there as well.
  const Wording& wording = mustFind(wordings, warning, &Wording::warning);
  Message message{textOf(wording, error, text1), wording.caption, wording.sign, {}, wording.preferred, true};
  for (const Answer button : wording.buttons) message.buttons.push_back(spanish(button));
  const Answer answer = ask(message);
  // The check is against Yes and not against No, so that the rows with only an Ok button halt too.
  if (wording.haltsWith && answer != Yes) halt(wording.haltsWith);
  return answer;
}

}  // namespace

Answer SHOWWARNING(Warning warning, std::string_view text1) {
  // Taking the kept error also clears it; otherwise each later warning would repeat this one
  // instead of showing its own.
  const ErrorState error = keptError.ok() ? lastError() : std::exchange(keptError, {});
  return show(warning, error, text1);
}

std::string lastErrorText() { return describe(lastError()); }

// With the read's own error, whatever error is kept for another warning.
void tellIfFailed(const Read& read, const DataFile& file) {
  if (read.failed()) (void)show(Warning::ReadFailed, lastError(), file.label());
}

bool failedAndTold(const Read& read, const DataFile& file) {
  tellIfFailed(read, file);
  return read.failed();
}

void tellLaterIfFailed(const Read& read, const DataFile& file) {
  Window* window = Window::top();
  // With no window open there is no drawing to wait for, so the failure is told at once. A read
  // that did not fail also leaves here, and nothing is shown.
  if (!read.failed() || !window) return tellIfFailed(read, file);
  // The error and the label are taken now: by the time the drawing is over, another operation may
  // have replaced the latest error.
  window->afterDrawing([error = lastError(), label = file.label()] { (void)show(Warning::ReadFailed, error, label); });
}

void KEEPERROR() {
  // Rolling back sets an error state of its own.
  const ErrorState error = lastError();  // NOLINT(performance-unnecessary-copy-initialization)
  // There may be no transaction, as when beginning one is what failed; the error is kept all the
  // same.
  if (Transaction* transaction = Transaction::current()) transaction->rollBack();
  keptError = error;
}

// For a caller that deals with a kept error without a warning. Left in place, it would appear in
// the next `SHOWWARNING`, whatever that one is about.
void forgetKeptError() { keptError = {}; }

}  // namespace cuvela
