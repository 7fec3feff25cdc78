/*
 * Edits one billing module and, when it is saved with the accept button, can carry its amounts
 * over to the matching modules of other plans and coverages. The historic copy is made in the
 * check before the save and the propagation after it, both from the MOD buffer. The twins are read
 * and written through AliasModulos, so MOD keeps the saved module meanwhile. Global switches
 * decide which of these extras take place.
 */
#include "cuvela/cuvela.h"
#include "dorvane/centres.h"
#include "peltrix/tables.h"
#include "shared/form.h"

namespace cuvela {
namespace {

/// A coverage whose modules follow APROSS's obligatory ones.
struct Twin {
  // A reference, so each row sees its switch as it stands when PROPAGATE runs, not when the table
  // was built.
  const Byte& wanted;
  Coverage coverage;
  ModulePlan plan;
  Decimal factor;
  const char* notFound;
  const char* writeFailed;
  const char* done;
};

// Twin needs an object to refer to, and this one keeps its row switched on.
const Byte always{1};

const Twin twins[] = {
    {always, coverage::Apross, ModulePlan::Voluntary, 1.105_dec, "MODULO OBLIGATORIO APROSS NO HALLADO...",
     "Error al actualizar Módulo Voluntario....", "MÓDULO VOLUNTARIO ACTUALIZADO"},
    {ActualizaCosppra, coverage::AprossCosppra, ModulePlan::Obligatory, 1_dec,
     "MODULO OBLIGATORIO APROSS-COSPPRA NO HALLADO...", "Error al actualizar Módulo OBLIGATORIO Apross Cosppra....",
     "MÓDULO APROSS COSPPRA (OBLIGATORIO) ACTUALIZADO"},
    {ActualizaCosppra, coverage::AprossCosppra, ModulePlan::Voluntary, 1.105_dec,
     "MODULO VOLUNTARIO APROSS-COSPPRA NO HALLADO...", "Error al actualizar Módulo VOLUNTARIO Apross Cosppra....",
     "MÓDULO APROSS COSPPRA (VOLUNTARIO) ACTUALIZADO"},
    {ActualizaMinisterio, coverage::MinisterioDeSalud, ModulePlan::Obligatory, 1_dec,
     "MODULO OBLIGATORIO MINISTERIO DE SALUD NO HALLADO...", "Error al actualizar Módulo Ministerio de Salud....",
     "MÓDULO MINISTERIO DE SALUD ACTUALIZADO"},
    {ActualizaIncluirSalud, coverage::IncluirSalud, ModulePlan::Obligatory, 1_dec,
     "MODULO OBLIGATORIO INCLUIR SALUD NO HALLADO...", "Error al actualizar Módulo Incluir Salud....",
     "MÓDULO INCLUIR SALUD ACTUALIZADO"},
};

// The twin has the module, dialysis type and code of the saved one and differs in coverage or
// plan. Only its two amounts change: 1000.00 at a factor of 1.105 becomes 1105.00.
void updateTwin(const Twin& twin) {
  AliasModulos.clear();
  ALI29.Cobertura = twin.coverage;
  ALI29.TipoPac = twin.plan;
  ALI29.MODULO.assign(MOD.MODULO);
  ALI29.TIPODIALISIS.assign(MOD.TIPODIALISIS);
  ALI29.CODIGO.assign(MOD.CODIGO);
  // The key fields have to be set by now. A twin that is not on record is reported, not created.
  const Read read = AliasModulos.get(ALI29.KeyUnica);
  if (!read.found()) AliasModulos.clear();
  // The code is held in read, so clearing the buffer first does not lose it.
  if (read.failed()) return notice(concat(twin.writeFailed, read.code()));
  if (read.missing()) return notice(twin.notFound);
  ALI29.IMPORTE = MOD.IMPORTE * twin.factor;
  ALI29.VALORDISTANCIA = MOD.VALORDISTANCIA * twin.factor;
  const Status written = AliasModulos.put();
  notice(written ? twin.done : concat(twin.writeFailed, written.code()));
}

/// Only once the module itself is saved, so that a failed save leaves the twins as they were.
void PROPAGATE() {
  // ActualizaVoluntario governs every twin: without it, ActualizaCosppra and the other switches do
  // nothing.
  if (ActualizaVoluntario != 1 || MOD.Cobertura != coverage::Apross || MOD.TipoPac != ModulePlan::Obligatory) return;
  for (const Twin& twin : twins) {
    // A twin that fails is reported and the loop goes on. With ActualizaCosppra as the only
    // further switch, three rows run.
    if (twin.wanted == 1) updateTwin(twin);
  }
}

/// The list's toolbar saves without the historic copy and the propagation, which only "Aceptar" makes.
bool fromAcceptButton() { return VCRRequest == Tool::None; }

class ModuleForm {
 public:
  void run() {
    coverage_.code.tip("Codigo de Mutuales");
    const Controls amounts{
        entry("Valor Módulo Base:", MOD.IMPORTE, "n-15.2b").tip("Importe de la Sesión"),
        entry("Valor Distancia:", MOD.VALORDISTANCIA, "n-15.2b"),
    };
    const Control historic = historicAmounts();
    // Keyed in the order of the fields, the amounts' button last before "Aceptar" and the look-up after "Cancelar".
    coverage_.chooser.after(form_.cancelButton);
    form_.run(
        Rows{
            coverage_,
            Row{options("Tipo Dialisis", MOD.TIPODIALISIS, {{"DPCA", 1}, {"HD", 2}, {"HDF", 3}, {"DPA", 4}}),
                options("Tipo Paciente", MOD.TipoPac,
                        {{"Obligatorio", ModulePlan::Obligatory},
                         {"Voluntario", ModulePlan::Voluntary},
                         {"Indiferente", ModulePlan::Either}})
                    .tip("Obligatorio / Voluntario")},
            options(" ", MOD.TipoImporte, {{" Es Módulo Total", 1}, {" Es Sesión", 2}})
                .tip("Si el importe pertenece a la sesión o es el total del módulo"),
            entry("Modulo:", MOD.MODULO, "s2"),
            entry("Concepto:", MOD.CONCEPTO, "s255").width(60),
            Line{entry(">=", MOD.DESDEKM, "n6.2b"), label("kms."), entry("<=", MOD.HASTAKM, "n6.2b"), label("kms.")},
            Row{entry("Cod.Nomenclador Mutual (Base):", MOD.CODIGO, "p#.##.##.##pb").tip("Código Base"), amounts[0]},
            Row{entry("Codigo Módulo Distancia:", MOD.CODIGODISTANCIA, "p#.##.##.##pb"), amounts[1]},
            historic,
        },
        {button("Importes Históricos / Provisorios", [this] {
           // Only flips the flag; the section reads it in its own condition.
           historicShown_ = !historicShown_;
         }).shownWhen([] {
             return MOD.Cobertura == coverage::Osecac;
           }).after(historic)});
  }

 private:
  Control historicAmounts() {
    return Rows{
        section("Importes Históricos / Provisorios"),
        Row{entry("Importe Módulo Histórico:", MOD.ImporteHistorico, "n-15.2b").tip("Importe de la Sesión"),
            entry("Valor Distancia  Histórico:", MOD.ValorDistanciaHistorico, "n-15.2b")},
        Row{entry("Importe Provisorio:", MOD.ImporteProvisorio, "n-15.2B").tip("Importe de la Sesión"),
            entry("Valor Distancia Provisorio:", MOD.ValorDistanciaProvisorio, "n-15.2b")
                .tip("Para calculo diferencias para complementar")},
    }
        .shownWhen([this] { return historicShown_; });
  }

  // Copies the amounts about to be saved, not those they replace. A module saved at 1000.00 with
  // the switch on and later raised to 1200.00 with it off keeps 1000.00 as historic, and
  // complementTariffs then leaves 200.00 to bill.
  static bool keepHistory() {
    if (HistoriarValores == 1 && fromAcceptButton()) {
      MOD.ImporteHistorico = MOD.IMPORTE;
      MOD.ValorDistanciaHistorico = MOD.VALORDISTANCIA;
    }
    // Never holds the save back. It stands among the checks because the copy must be in MOD before
    // the record is written.
    return true;
  }

  bool historicShown_ = false;
  const LookUp coverage_{"Cobertura", MOD.Cobertura, "n_5b", tables::coverages(), {.nameWidth = 40}};
  Form form_{Modulos,
             {.files = {AliasModulos, Mutuales},
              .reopens = Reopens::WhereFirstOpened,
              .prime = [] { MOD.TipoPac = ModulePlan::Obligatory; },
              .checks = keepHistory,
              .afterSave =
                  [] {
                    if (fromAcceptButton()) PROPAGATE();
                  }}};
};

}  // namespace

void UPDMODULOS() { ModuleForm{}.run(); }

}  // namespace cuvela
