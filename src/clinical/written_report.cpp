#include "clinical/written_report.h"

#include "clinical/patient_records.h"
#include "dorvane/patients.h"
#include "dorvane/reference.h"
#include "shared/calendars.h"
#include "shared/form.h"

namespace cuvela {

void runWrittenReportForm(const WrittenReport& report) {
  WrittenReportRecord& record = report.record;
  Form form{report.file,
            {.files = {Pacientes, Profesionales},
             .keys = {{{record.KeyCodigo, patientKeyLabel}}},
             .patient = &record.patient}};

  const LookUp signer = professional("Profesional Efector:", record.CodProfesional);
  const Control dateEntry = entry("Fecha Informe:", record.FechaInforme, "d6b");
  const Control date = Line{dateEntry, calendarButton(record.FechaInforme)};
  const Control title = heading(report.title).style(Style::Title).colour(Colour::Red);
  const Control text = textBox("", record.Informe).lines(16).width(110);
  if (report.signedFirst) {
    form.run(Rows{
        title,
        Row{signer},
        Row{date},
        Line{label("Paciente:"), patientName()},
        text,
    });
  } else {
    dateEntry.focusedFirst();
    form.run(Rows{
        title,
        Line{signer, stretch(), date},
        separator(),
        patientName(),
        text,
    });
  }
}

}  // namespace cuvela
