#pragma once

#include <string_view>

#include "dorvane/globals.h"

namespace cuvela {

/// The options that rights are granted by.
enum class Right { None = 0, Patients = 2, TransitOrders = 3, Centres = 7, SpecialBilling = 9 };

/// Whether the user may do this; tells them, with `refusal` if one is given, when they may not. Everything is allowed
/// except what the section [Denegado] of the settings lists under the option's number: "todo", or some of "agregar",
/// "cambiar" and "borrar".
[[nodiscard]] bool ChkPass_(Right option, Request operation = Request::None, std::string_view refusal = {});

}  // namespace cuvela
