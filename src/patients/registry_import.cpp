#include "patients/registry_import.h"

#include "dorvane/reference.h"
#include "runtime/ui/message.h"
#include "runtime/values/require.h"
#include "shared/patient_key.h"
#include "shared/transact.h"

namespace cuvela {
namespace {

void preparePatient(const RegistryExport& exported, const Admission& admission) {
  Pacientes.clear();
  PAC.copyFrom(exported.patient);
  PAC.CodigoMutual = admission.coverage;
  PAC.CodigoCentro = admission.centre;
  PAC.CUIL = admission.cuit;
  PAC.Estado = PatientState::Active;
  PAC.Tipo = PatientType::Chronic;
  PAC.Facturar = 1;
  PAC.MotivoAlta = 4;
}

/// Makes the patient's record the current one of `file`, adding it if there is none.
Status readOrAdd(DataFile& file, const PatientLink& link, const Key& key) {
  file.clear();
  setKey(link, keyOf(PAC.patient));
  const Read read = file.get(key);
  return read.missing() ? file.add() : Status{read};
}

const char* notUpdatedText(const Field& field) {
  if (field.record() == &PAC2) return "Error al actualizar Fecha Relevamientos ...";
  if (&field == &PAC1.Peso) return "Error al actualizar PESO del paciente...";
  if (&field == &PAC1.Talla) return "Error al actualizar TALLA del paciente...";
  return "Error al actualizar Registro Laboratorio...";
}

/// The writes of one import. Each step first says how its failure is to be told.
class Writer {
 public:
  explicit Writer(const RegistryExport& exported) : exported_{exported} {}

  Status write() {
    if (exported_.hasLaboratory) RETURN_IF_ERROR(writeLaboratory());
    if (exported_.hasSurvey) RETURN_IF_ERROR(writeSurvey());
    return addPatient();
  }

  /// That of the latest step, so the patient's also serves for the commit. Empty before the first.
  const std::string& failureText() const { return failureText_; }

 private:
  Status writeLaboratory() {
    failureText_ = "Error al agregar Registro Laboratorio...";
    RETURN_IF_ERROR(readOrAdd(PacLab, PAC1.patient, PAC1.KeyAfiliadoMutual));
    return update(PacLab, exported_.laboratory);
  }

  Status writeSurvey() {
    failureText_ = "Error al AGREGAR Relevamiento Condiciones Generales del Paciente...";
    RETURN_IF_ERROR(readOrAdd(PacRelevamientos, PAC2.patient, PAC2.KeyMutualAfiliado));
    return update(PacRelevamientos, exported_.survey);
  }

  /// A record that was there already keeps whatever the export does not give.
  Status update(DataFile& file, const Record& source) {
    for (const Field* given : exported_.given) {
      if (given->record() != &source) continue;
      // The export fills a record of the file's own kind, so the file has a field of each name.
      Field& field = *mustFind(file.record().fields(), given->name(), &Field::name);
      field.assign(given->value());
      failureText_ = notUpdatedText(field);
      RETURN_IF_ERROR(file.put());
    }
    return {};
  }

  Status addPatient() {
    failureText_ = concat("Error al agregar Nuevo DRI ...| AFI.NRO: ", PAC.NroAfiliado,
                          "|NOMBRE: ", padRight(PAC.NOMBRE, 50), "  ");
    Value city{""};
    const Read read = CiudadesSintra.peek(CIU3.Localidad, is(CIU3.Codigo, exported_.city), city);
    if (read.failed()) return read;
    PAC.Localidad.assign(city);
    return Pacientes.add();
  }

  const RegistryExport& exported_;
  std::string failureText_;
};

}  // namespace

bool importPatient(const RegistryExport& exported, const Admission& admission) {
  preparePatient(exported, admission);
  Writer writer{exported};
  const FailureTexts texts{.notBegun = "Error al loguear tabla para efectuar la operación solicitada ...",
                           .failed = ""};
  if (transact([&] { return writer.write(); }, texts).committed()) return true;
  if (!writer.failureText().empty()) notice(concat(writer.failureText(), lastError().status.code()));
  return false;
}

}  // namespace cuvela
