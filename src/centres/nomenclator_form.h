#pragma once

#include "runtime/store/data_file.h"

namespace cuvela {

/// The form of one of PAMI's nomenclators: a code and what it stands for, under the nomenclator's own caption.
void runNomenclatorForm(DataFile& nomenclator, Field& code, const char* descriptionCaption, Field& description);

}  // namespace cuvela
