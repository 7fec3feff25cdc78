/*
 * Checks how programs are started and how file names are made from free text. To prove that
 * nothing is allocated between fork and exec, the global operator new is replaced: a fork handler
 * raises a flag in the child, and an allocation there ends the child with status 99. That status
 * then shows up instead of the expected 3.
 */
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <new>

#include "runtime/system/paths.h"
#include "runtime/system/programs.h"
#include "support/fixture.h"

// The sanitizer brings an allocator of its own, which this one must not replace.
#if !defined(__SANITIZE_ADDRESS__)
#define WATCHES_ALLOCATIONS 1

namespace {

constexpr int allocatedAfterFork = 99;
std::atomic<bool> watchingForks{false};
volatile std::sig_atomic_t inForkedChild = 0;

}  // namespace

// Between fork and exec the child of a process with threads may find the allocator's lock held for good.
void* operator new(std::size_t size) {
  // _exit leaves at once, without the exit handlers and flushing that belong to the parent.
  if (inForkedChild) ::_exit(allocatedAfterFork);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc{};
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace cuvela::test {
namespace {

TEST(Programs, RunInTheirFolderWithTheirArgumentsAsTheyAreAndNothingAllocatedBeforeExec) {
#ifdef WATCHES_ALLOCATIONS
  static std::once_flag registered;
  // A fork handler cannot be taken back, so it is registered once and watchingForks decides
  // whether it has an effect.
  std::call_once(registered, [] { ::pthread_atfork(nullptr, nullptr, [] { inForkedChild = watchingForks.load(); }); });
  watchingForks = true;
#endif
  // With -c, the argument after the script becomes $0. The shell exits with 3 only if that
  // argument kept its space and quotes and the folder is the root.
  const std::optional<int> status =
      runProgram("/bin/sh", {"-c", R"sh([ "$0" = "uno 'dos'" ] && [ "$(pwd)" = / ] && exit 3)sh", "uno 'dos'"}, "/");
#ifdef WATCHES_ALLOCATIONS
  watchingForks = false;
#endif
  EXPECT_EQ(status, 3);
  EXPECT_EQ(runProgram("/bin/sh", {"-c", "exit 0"}, "/no/hay/tal/carpeta"), std::nullopt);
  EXPECT_EQ(runProgram("sh", {}, "/"), std::nullopt) << "only a whole path is run";
}

TEST(Paths, AFileNameKeepsNothingThatASystemRefusesNorADot) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"A/B\\C:D|E", "A-B-C-D-E"},
      {"¿Qué? <Sí> \"No\" *", "¿Qué Sí No"},
      {"  GÓMEZ,\tM.A.  ", "GÓMEZ, M A"},
      {"Línea\nsiguiente\x7F", "Línea siguiente"},
  };
  for (const auto& [text, name] : cases) EXPECT_EQ(fileNameOf(text), name) << text;
  // The limit counts characters: each Ñ takes two bytes in UTF-8.
  EXPECT_EQ(fileNameOf("ÑÑÑÑ", 3), "ÑÑÑ");
}

}  // namespace
}  // namespace cuvela::test
