/*
 * Keeps up the person responsible for each centre, with licence number, signature image and a
 * switch for printing them. A new record starts with the current centre filled in, and saving
 * requires that the centre exists in Centros. The signature's path can be typed or picked from a
 * file chooser.
 */
#include "peltrix/reference_table.h"
#include "peltrix/tables.h"
#include "runtime/system/paths.h"
#include "shared/warnings.h"

namespace cuvela {
namespace {

constexpr int personResponsible = 1;  // the only kind of record there is

void prime() {
  // The form has no row for this code, so it is set here. The clinical reports look the signatory
  // up under code 1 and would miss a record saved with another.
  PAR.Codigo = personResponsible;
  PAR.CodigoCentro = GLO.Cuenta;
  PAR.ImprimeResponsable = 1;
}

void chooseSignature() {
  const auto file = chooseFile({"Imagen de la firma", "Imágenes", "*.jpg *.jpeg *.png *.bmp"});
  // Leaving the chooser without a file keeps the path already entered.
  if (!file) return;
  const std::string path = toText(*file);
  // A path too long for the field is turned down whole, and the former one stays.
  if (!PAR.ArchivoImagen.holds(path)) return notice("La ruta de la imagen es demasiado larga.");
  PAR.ArchivoImagen = path;
}

Controls signature(Form&) {
  return {
      entry("Matrícula provincial:", PAR.Matricula, "n_10b"),
      Line{entry("Imagen de la firma:", PAR.ArchivoImagen, "s100").width(45),
           button("", Icon::Search, chooseSignature).tip("Buscar")},
      check("Imprimir el responsable en los informes", PAR.ImprimeResponsable),
  };
}

bool checkCentre(Form& form) {
  const Read centre = Centros.exists(is(CEN.CodigoCentro, PAR.CodigoCentro));
  // The failure has already been reported, so the field is refused without a second message.
  if (failedAndTold(centre, Centros)) return form.refuse(PAR.CodigoCentro);
  return centre.found() || form.refuse(PAR.CodigoCentro, "No existe ese centro.");
}

}  // namespace

void ABMPARAMETROS() {
  browseTable({
      .caption = "Responsables de los Centros",
      .file = Parametros,
      .code = {PAR.ByCentre, "Centro"},
      .name = {PAR.ByName, "Responsable"},
      .opensByCode = true,
      .moreColumns = {column("Establecimiento", CEN.NOMBREEST, "s30")},
      .joins = {{Centros, CEN.KeyCodigo, {PAR.CodigoCentro}}},
      .recodable = true,
      .prime = prime,
      .moreRows = signature,
      .checks = checkCentre,
  });
}

}  // namespace cuvela
