// A bounded random driver for the switch processor and the command-file
// runner: random words, typed lines and command-file bytes, run in forked
// children so that state piles up within a batch as in a long session.
// The child may end only normally (status 0) or at end of input (status 2,
// a switch that asks a question); a crash or a sanitizer report fails.
// ZDVN_FUZZ_SEED picks another seed, ZDVN_FUZZ_BATCHES another length.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "data/run_state.h"
#include "data/settings.h"
#include "support/child_process.h"
#include "frame/cmdfile.h"
#include "frame/cycle.h"
#include "frame/switches.h"
#include "support/run_program.h"

namespace {

constexpr const char* PREFIXES[] = {"-", "/", "_", "=", ":", ""};
constexpr const char LETTERS[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.;@+->~!#$%^&*()[]{}|\\\"'?,";
constexpr const char SUB_LETTERS[] = "0123456789aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ.;-=";
constexpr const char* ARGUMENTS[] = {
    "0",
    "1",
    "-1",
    "2",
    "12",
    "13",
    "24",
    "31",
    "32",
    "48",
    "49",
    "87",
    "88",
    "180",
    "360",
    "2000",
    "-20000",
    "20001",
    "30001",
    "2730",
    "2147483647",
    "-2147483648",
    "99999999999999999999",
    "1e999",
    "-1e999",
    "0.5",
    "-0",
    "nan",
    "inf",
    "",
    "sep",
    "Mar",
    "pluto",
    "S.Node",
    "est",
    "lmt",
    "122W20",
    "47N36",
    "33S52",
    "0W00",
    "noon",
    "6:30pm",
    "44BC",
    "red",
    "Placidus",
    "Null",
    "bqn",
    "tty",
    "nul",
    "set",
    "fuzz.cmd",
    "absent.dat",
    "-M 1",
    "-M 2",
    "-i fuzz.cmd",
    "-Q",
    "-0q",
    "-YQ 1",
    "\"",
    "\"\"",
};

class Fuzzer {
 public:
  explicit Fuzzer(unsigned seed) : random_(seed) {}

  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  std::string random_bytes(int max_length) {
    std::string text(static_cast<std::size_t>(below(max_length + 1)), ' ');
    for (char& ch : text) ch = static_cast<char>(1 + below(255));
    return text;
  }

  std::string switch_word() {
    std::string word = PREFIXES[below(std::size(PREFIXES))];
    word += LETTERS[below(sizeof LETTERS - 1)];
    for (int n = below(4); n > 0; --n) word += SUB_LETTERS[below(sizeof SUB_LETTERS - 1)];
    return word;
  }

  std::string any_word() {
    switch (below(10)) {
      case 0:
        return random_bytes(below(8) == 0 ? 400 : 12);
      case 1:
      case 2:
      case 3:
        return ARGUMENTS[below(std::size(ARGUMENTS))];
      default:
        return switch_word();
    }
  }

  std::vector<std::string> words(int max_count) {
    std::vector<std::string> result;
    for (int n = 1 + below(max_count); n > 0; --n) result.push_back(any_word());
    return result;
  }

  // A line of words joined by blanks, tabs and quotes, now and then longer
  // than any limit.
  std::string line() {
    std::string text;
    for (const std::string& word : words(below(6) == 0 ? 40 : 8)) {
      if (below(8) == 0)
        text += '"' + word + (below(2) ? "\"" : "");
      else
        text += word;
      text += below(6) == 0 ? '\t' : ' ';
    }
    return text;
  }

  std::string command_file() {
    std::string text = below(10) == 0 ? random_bytes(3) : "@0102";
    for (int n = below(6); n > 0; --n) {
      const std::string ENDS[] = {"\n", "\r\n", "\r", "\t", "\n\n", " ; ", std::string(1, '\0')};
      text += ENDS[below(std::size(ENDS))];
      text += below(10) == 0 ? random_bytes(600) : line();
    }
    return text;
  }

 private:
  std::mt19937 random_;
};

// One child: a run of random cases over the same global state.
void run_batch(unsigned seed, const std::string& dir) {
  if (chdir(dir.c_str()) != 0) _exit(99);
  Fuzzer fuzz(seed);
  settings.no_exit = true;  // errors and "." return instead of ending the child
  for (int step = 0; step < 12; ++step) {
    switch (fuzz.below(3)) {
      case 0: {
        std::vector<std::string> words = fuzz.words(12);
        words.insert(words.begin(), "zodivane");
        std::vector<char*> vector;
        for (std::string& word : words) vector.push_back(word.data());
        vector.push_back(nullptr);
        args_persist = fuzz.below(2) == 0;
        process_switches(static_cast<int>(words.size()), vector.data());
        args_persist = false;
        break;
      }
      case 1: {
        std::string text = fuzz.line();
        std::vector<char> line(text.begin(), text.end());
        line.push_back('\0');
        char* words[MAX_LINE_WORDS + 2];
        const int count = split_command_line(line.data(), words);
        process_switches(count, words);
        break;
      }
      default: {
        const std::string content = fuzz.command_file();
        std::FILE* file = std::fopen("fuzz.cmd", "wb");
        if (file == nullptr) _exit(98);
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        run_command_file("fuzz.cmd", nullptr);
        break;
      }
    }
  }
}

TEST(SwitchFuzz, RandomWordsLinesAndCommandFilesRunClean) {
  const char* seed_text = std::getenv("ZDVN_FUZZ_SEED");
  const char* batches_text = std::getenv("ZDVN_FUZZ_BATCHES");
  const unsigned first_seed =
      seed_text != nullptr ? static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10)) : 1;
  const int batches = batches_text != nullptr ? std::atoi(batches_text) : 300;
  // Bounded in time as well, so that a slow sanitizer build stays quick.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  testsupport::TempDir dir;
  int run = 0;
  for (int batch = 0; batch < batches && std::chrono::steady_clock::now() < deadline; ++batch, ++run) {
    const unsigned seed = first_seed + static_cast<unsigned>(batch);
    const auto result = childtest::run_in_child([&] { run_batch(seed, dir.path()); });
    ASSERT_TRUE(result.status == 0 || result.status == 2)
        << "seed " << seed << " ended with status " << result.status << "\n"
        << result.err.substr(0, 4000);
  }
  EXPECT_GT(run, 0);
}

}  // namespace
