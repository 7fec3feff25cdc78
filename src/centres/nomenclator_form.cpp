/*
 * Edits one nomenclator record. The caller supplies the file and two of its fields, so one form
 * serves several nomenclators.
 */
#include "centres/nomenclator_form.h"

#include "shared/form.h"

namespace cuvela {

void runNomenclatorForm(DataFile& nomenclator, Field& code, const char* descriptionCaption, Field& description) {
  Form form{nomenclator,
            {.caption = "Update Records...", .onClose = OnClose::AskToSave, .reopens = Reopens::WhereFirstOpened}};
  form.run(Rows{
      entry("Codigo:", code, "n_6b"),
      entry(descriptionCaption, description, "s100"),
  });
}

}  // namespace cuvela
