#include "previewComposer.h"

#include "commandComposer.h"
#include "exportComposer.h"
#include "previewMap.h"

#include <optional>

namespace {

composedLine lineOf(const std::string &text)
{
    composedLine line;
    line.append(text + "\n");
    return line;
}

// The line with " every N" after each data file's name.
composedLine thinned(const composedLine &line, long every)
{
    composedLine result;
    std::size_t at = 0;
    for (const composedLine::span &s : line.spans) {
        result.append(line.text.substr(at, s.begin - at));
        result.append(line.text.substr(s.begin, s.end - s.begin), s.field);
        at = s.end;
        if (s.field == formField::dataFile)
            result.append(" every " + std::to_string(every));
    }
    result.append(line.text.substr(at));
    return result;
}

} // namespace

composition previewComposer::compose(const render &r)
{
    composition result;
    // Whatever an earlier render or replay set is undone first; a raw
    // plot replayed draws into nothing, without a word.
    result.add(lineOf("reset"));
    result.add(lineOf("set output '/dev/null'"));
    result.add(lineOf("set terminal dumb"));
    for (const std::string &command : r.replayed) {
        composedLine line;
        line.append(command, formField::rawCommand);
        line.append("\n");
        result.add(std::move(line));
    }
    // After a reset nothing of the form is held, unless a replayed command set it.
    const std::optional<plotSettings> held =
        r.replayed.empty() ? std::optional<plotSettings>(plotSettings()) : std::nullopt;
    const composition drawn = exportComposer::compose(*r.form, held, r.size, *r.driver, r.picture, r.serial);
    const std::string done = "printerr " + commandComposer::quoted(exportComposer::doneMarker(r.serial)) + "\n";
    bool plotted = false;
    for (const composition::step &step : drawn.steps) {
        const auto *line = std::get_if<composedLine>(&step);
        if (!line) {
            result.add(std::get<diagnostic>(step));
            continue;
        }
        plotted = true;
        result.add(r.every > 1 ? thinned(*line, r.every) : *line);
        // What follows the export's end sets the screen's terminal back.
        if (line->text == done)
            break;
    }
    if (plotted)
        result.add(lineOf(previewMap::request(r.serial)));
    result.add(lineOf("printerr " + commandComposer::quoted(doneMarker(r.serial))));
    return result;
}

long previewComposer::thinning(std::uintmax_t fileBytes, std::uintmax_t headBytes, std::uintmax_t headLines)
{
    if (headBytes == 0 || headLines == 0)
        return 1;
    const std::uintmax_t rows = fileBytes / headBytes * headLines + fileBytes % headBytes * headLines / headBytes;
    return rows <= rowsDrawn ? 1 : long((rows + rowsDrawn - 1) / rowsDrawn);
}

std::string previewComposer::doneMarker(int serial)
{
    return "tabor-preview-done " + std::to_string(serial);
}

bool previewComposer::isOwnLine(const std::string &line)
{
    return line.rfind("tabor-", 0) == 0;
}
