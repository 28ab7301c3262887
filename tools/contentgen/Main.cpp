// contentgen: makes the generated part of the content pack from the descriptions.
#include <chrono>
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "tools/contentgen/core/Error.h"
#include "tools/contentgen/core/Generator.h"
#include "tools/contentgen/core/Pack.h"

namespace {

// Goes to the error stream when the arguments are wrong and to standard output for --help.
constexpr const char* kUsage =
    "usage: contentgen --descriptions DIR --out DIR [--font FILE] [--text-font FILE] [--sources DIR]...\n"
    "                  [--jobs N] [--force | --direct]\n"
    "  Generates into DIR as a whole, under a lock, skipping when the stamp of the descriptions,\n"
    "  the sources and the fonts is unchanged. --direct writes straight into DIR, no stamp or lock.\n"
    "  --jobs N makes N entries at once (default: one per core); the bytes are the same for any N.\n";

}  // namespace

// Returns 0 on success or when the pack is up to date, 1 when generation throws and 2 when the
// arguments are wrong. A repeated option replaces the earlier value, except --sources, which adds
// a folder each time.
int main(int argc, char** argv) {
  ContentGen::PackOptions options;
  bool direct = false;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option. Ends the program when no argument is left.
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) {
        std::cerr << "contentgen: " << arg << " needs a value\n" << kUsage;
        std::exit(2);
      }
      return args[++i];
    };
    if (arg == "--descriptions") options.descriptions = value();
    else if (arg == "--out") options.output = value();
    else if (arg == "--font") options.emojiFont = value();
    else if (arg == "--text-font") options.textFont = value();
    else if (arg == "--sources") options.sources.emplace_back(value());
    else if (arg == "--jobs") {
      const std::string& text = value();
      unsigned jobs = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
      // The whole text must be the number: "8x" stops at the x, short of the end, and is refused,
      // as are "-1", 0 and 65.
      if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > 64) {
        std::cerr << "contentgen: --jobs takes a number from 1 to 64\n" << kUsage;
        return 2;
      }
      options.threads = jobs;
    } else if (arg == "--force") options.force = true;
    else if (arg == "--direct") direct = true;
    else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "contentgen: unknown option " << arg << "\n" << kUsage;
      return 2;
    }
  }
  // Both folders are needed in direct mode too; fonts and sources are not checked here.
  if (options.descriptions.empty() || options.output.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // A steady clock is not moved by changes to the system time, so the duration stays right.
  const auto start = std::chrono::steady_clock::now();
  try {
    size_t files = 0;
    if (direct) {
      // The generator is given neither the source folders nor the force flag; only BuildPack
      // receives those.
      ContentGen::Generator generator({options.output, options.emojiFont, options.textFont, options.threads});
      generator.AddFolder(options.descriptions);
      files = generator.Run().size();
    } else {
      const ContentGen::PackResult result = ContentGen::BuildPack(options);
      // A skipped build has no files to count, so the run ends here as a success and reports the
      // stamp.
      if (!result.generated) {
        std::cout << "contentgen: " << options.output.string() << " is up to date (" << result.stamp << ")\n";
        return 0;
      }
      files = result.files;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "contentgen: wrote " << files << " files into " << options.output.string() << " in " << seconds
              << " s\n";
  } catch (const std::exception& e) {
    std::cerr << "contentgen: error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
