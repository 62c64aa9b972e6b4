#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Which of the raw commands and loads that the user's gnuplot received
// may run again in the preview's gnuplot: none that reaches the shell or
// writes a file (save, set output, set print, set table, fit with its
// log), sets the terminal, waits (pause), writes to standard output
// (help) or ends gnuplot. A load is replayed when the file it loads holds
// only such commands.
class previewReplay
{
public:
    // A file's text, or nothing when it cannot be read.
    using reader = std::function<std::optional<std::string>(const std::string &file)>;
    struct outcome {
        std::vector<std::string> kept;    // in their order
        std::vector<std::string> leftOut; // in their order
    };
    static outcome filter(const std::vector<std::string> &given, const reader &contents);
    static bool safe(const std::string &command, const reader &contents);
};
