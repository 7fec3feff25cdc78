/*
 * Runs one form for two kinds of report that share the fields of WrittenReportRecord. The controls
 * are built once, bound to the record that was passed in, and then placed in one of two layouts.
 * The layouts differ in keying order as well as in looks, and that order is set before the form
 * runs.
 */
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
  const Control calendar = calendarButton(record.FechaInforme);
  const Control date = Line{entry("Fecha Informe:", record.FechaInforme, "d6b"), calendar};
  const Control title = heading(report.title).style(Style::Title).colour(Colour::Red);
  const Control text = textBox("", record.Informe).lines(16).width(110);
  // Whatever the rows, the report is keyed from its first field to its buttons; what stands beside comes last.
  if (report.signedFirst) {
    calendar.after(form.cancelButton);
    // Only the chooser is moved, behind the calendar; the signer's code keeps its place as the
    // first field.
    signer.chooser.after(calendar);
    form.run(Rows{
        title,
        Row{signer},
        Row{date},
        Line{label("Paciente:"), patientName()},
        text,
    });
  } else {
    // Here the signer as a whole is keyed after the cancel button, so keying starts at the date
    // although the signer stands to its left.
    signer.after(form.cancelButton);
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
