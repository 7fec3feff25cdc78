#pragma once

#include <string>
#include <string_view>

#include "runtime/store/data_file.h"
#include "runtime/ui/message.h"

namespace cuvela {

/// The standard warnings. The first five end the application, `InvalidKey` only when it is answered No.
enum class Warning {
  InvalidFile = 1,
  InvalidKey = 2,
  RebuildFailed = 3,
  CreateFailed = 4,
  OpenAfterCreateFailed = 5,
  HasChildren = 13,
  InsertFailed = 14,
  UpdateFailed = 15,
  RetryUpdate = 16,
  DeleteFailed = 17,
  RetryDelete = 18,
  InsertNotAllowed = 19,
  DeleteNotAllowed = 21,
  ConfirmCancel = 23,
  DuplicateKey = 24,
  NumberingFailed = 25,
  AccessFailed = 30,
  ConfirmDelete = 32,
  SaveChanges = 33,
  BeginFailed = 34,
  ReadFailed = 35,
  ViewFailed = 36,
  ChangedByAnother = 38,
};

/// Shows a standard warning with `text1` and the kept error, or else the latest one, set into its text.
Answer SHOWWARNING(Warning warning, std::string_view text1 = {});

/// The latest error as the warnings show it: its text and its code.
std::string lastErrorText();

/// Tells a failed read with warning 35; a read that found the record, or found none, tells nothing.
void tellIfFailed(const Read& read, const DataFile& file);
/// Whether the read failed, rather than finding the record or finding none, and so has been told.
[[nodiscard]] bool failedAndTold(const Read& read, const DataFile& file);
/// Tells it for a read made while a window is drawn, where no message can be shown: it follows the drawing.
void tellLaterIfFailed(const Read& read, const DataFile& file);

/// Keeps the error of the operation that has just failed for the next warning, and rolls back any open transaction.
void KEEPERROR();
/// Drops the kept error unshown.
void forgetKeptError();

}  // namespace cuvela
