#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shared/browse.h"
#include "shared/form.h"

namespace cuvela {

/// A table's code or its name: the first field of `key`, which is never left blank.
struct KeyColumn {
  KeyColumn(const Key& key, std::string heading = {}, std::string picture = {})
      : key{key}, heading{std::move(heading)}, picture{std::move(picture)} {}
  Field& field() const { return *key.fields().front(); }

  const Key& key;
  /// "Código" or "Nombre" unless given.
  std::string heading;
  /// Unless given, one that suits a text of that width or a short code.
  std::string picture;
};

/// A field of another file that holds codes of the table.
struct Use {
  DataFile& file;
  Field& field;
};

/// All that tells one reference table's list and form from another's.
struct ReferenceTable {
  std::string caption;
  DataFile& file;
  KeyColumn code;
  KeyColumn name;

  bool opensByCode = false;
  std::vector<ListColumn> moreColumns;
  std::vector<Join> joins;
  std::string addCaption = "&Agregar";

  /// Other records keep the code, so once saved it stays as it is unless this is set.
  bool recodable = false;
  /// A record whose code is found in one of these is neither deleted nor recoded.
  std::vector<Use> uses;
  /// Gives a new record its first values.
  Handler prime;
  /// When the user has entered the code.
  Handler onCode;
  /// The form's rows below the code and the name.
  std::function<Controls(Form&)> moreRows;
  /// After the checks of the code and the name; false stops the save.
  std::function<bool(Form&)> checks;
};

/// Lists the table for upkeep and, when `GlobalRequest` asks for it, to select a record.
void browseTable(ReferenceTable table);

/// A check that refuses a blank or zero field, calling it `name`.
bool filledIn(Form& form, const Field& field, std::string_view name);

}  // namespace cuvela
