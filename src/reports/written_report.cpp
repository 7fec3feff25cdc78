#include "reports/written_report.h"

#include "dorvane/files.h"
#include "reports/form_bands.h"
#include "reports/report_frame.h"
#include "shared/patient_key.h"

namespace cuvela {
namespace {

std::function<void(Paper&)> bodyOf(WrittenReportRecord& record, const BlockLook& look) {
  return [&record, look](Paper& paper) {
    const ProfessionalLines author = professional(record.CodProfesional);
    paper.add(professionalBand(author, "Responsable", look));
    paper.add(writtenReportBand(record.FechaInforme.value(), look));
    paper.flow(record.Informe.text(), formLeft + 2, formWidth - 4, formFont.sized(10));
    paper.add(professionalSignatureBand(author));
  };
}

}  // namespace

void printWrittenReport(const std::string& title, DataFile& file, WrittenReportRecord& record,
                        const PatientKey& patient, bool preview, const BlockLook& look) {
  runClinicalReport({.title = title,
                     .files = {Centros, Ciudad, Conductores, file, Mutuales, Pacientes, Profesionales, Provincias},
                     .primary = file,
                     .query = {.order = record.KeyCodigo, .where = belongsTo(record.patient, patient)},
                     .readRow =
                         [&record] {
                           Pacientes.clear();
                           PAC.CodigoMutual = record.CodigoMutual;
                           PAC.NroAfiliado = record.NroAfiliado;
                           PAC.Letra = record.Letra;
                           PAC.CodigoCentro = record.CodCentro;
                           if (!foundForReport(Pacientes.get(PAC.KeyMutualAfi, Memos::Skip), Pacientes)) {
                             Pacientes.clear();
                           }
                           Mutuales.clear();
                           MUT.CODIGO = PAC.CodigoMutual;
                           getOrClear(Mutuales, MUT.KeyCodigoMutual);
                           Centros.clear();
                           CEN.CodigoCentro = PAC.CodigoCentro;
                           getOrClear(Centros, CEN.KeyCodigo);
                         },
                     .look = look,
                     .body = bodyOf(record, look)},
                    preview);
}

void printWrittenReportOfPatient(const std::string& title, DataFile& file, WrittenReportRecord& record,
                                 const PatientKey& patient, bool preview, const BlockLook& look) {
  runClinicalReport({.title = title,
                     .files = {Centros, Ciudad, Conductores, file, Mutuales, Pacientes, Profesionales, Provincias},
                     .primary = Pacientes,
                     .query = {.order = PAC.KeyMutualAfi,
                               .where = patientIs(patient),
                               .joins = {joinToPatient(file, record.KeyCodigo),
                                         Join{Mutuales, MUT.KeyCodigoMutual, {PAC.CodigoMutual}},
                                         Join{Centros, CEN.KeyCodigo, {PAC.CodigoCentro}}}},
                     .look = look,
                     .body = bodyOf(record, look)},
                    preview);
}

}  // namespace cuvela
