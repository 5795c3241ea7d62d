/*
 * Turns the text of a string resource into tile records. AppendRows cuts the text into lines and
 * wraps each one that counts in a Row, ReadRecord lists the members in column order, and Row
 * converts column by column. Any problem goes through Row::Reject, which ends the program, so no
 * half-read record is ever appended.
 */
#include "catalogue/rows.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/resources.h"

namespace catalogue {
namespace {

using Text = std::u16string_view;

// Indexes are 16-bit, and a search steps one past the last of them.
constexpr std::size_t MostRecords = std::numeric_limits<std::int16_t>::max();

Text Trim(Text text) {
    while (text.starts_with(u' ')) text.remove_prefix(1);
    while (text.ends_with(u' ')) text.remove_suffix(1);
    return text;
}

// Gives at least one piece, and keeps empty ones so that columns hold their places: "a,,b" gives
// "a", "" and "b".
std::vector<Text> SplitAndTrim(Text text, Text separator) {
    std::vector<Text> pieces;
    for (auto end = text.find(separator); end != Text::npos; end = text.find(separator)) {
        pieces.push_back(Trim(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(Trim(text));
    return pieces;
}

std::optional<double> ParseDecimal(Text text) {
    // Keeps out what from_chars would accept, such as "inf" or "1e5", and leaves only ASCII, so
    // narrowing to char loses nothing. Empty text passes here but fails in from_chars.
    if (text.find_first_not_of(u"-.0123456789") != Text::npos) return std::nullopt;
    const std::string digits(text.begin(), text.end());
    const char* const end = digits.data() + digits.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The columns of one row, and where it stands in case it has to be rejected.
class Row {
public:
    Row(int resource, int number, Text text)
        : resource_(resource), number_(number), columns_(SplitAndTrim(text, u",")) {}

    // The comma fold runs from left to right, so the first member gets column 0, the next column
    // 1. Columns beyond the members are ignored.
    template <typename... Members>
    void ReadInto(Members&... members) const {
        if (columns_.size() < sizeof...(members)) Reject("too few columns");
        std::size_t column = 0;
        (Read(column++, members), ...);
    }

    [[noreturn]] void Reject(const std::string& problem) const {
        platform::ResourceFailure(std::to_string(resource_),
                                  "row " + std::to_string(number_) + ": " + problem);
    }

private:
    void Read(std::size_t column, std::u16string& member) const { member = columns_[column]; }

    template <typename Integer>
    void Read(std::size_t column, Integer& member) const {
        using Limits = std::numeric_limits<Integer>;
        const std::string where = "column " + std::to_string(column);
        const std::optional<double> number = ParseDecimal(columns_[column]);
        if (!number) Reject(where + " is not a number");
        // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
        // The range is tested after rounding and before the cast, which would be undefined for a
        // value that does not fit.
        const double whole = std::nearbyint(*number);
        if (whole < Limits::min() || whole > Limits::max()) Reject(where + " is out of range");
        member = static_cast<Integer>(whole);
    }

    int resource_;
    int number_;
    std::vector<Text> columns_;
};

TileRecord ReadRecord(const Row& row) {
    TileRecord r;
    row.ReadInto(r.Category, r.TileId, r.Name, r.Column3, r.Column4, r.SourceX, r.SourceY, r.Width,
                 r.Height, r.Column9, r.Column10, r.Column11, r.Column12, r.Column13, r.Column14,
                 r.Column15, r.Column16);
    return r;
}

}  // namespace

void AppendRows(std::vector<TileRecord>& records, int resource, std::u16string_view text) {
    int number = 0;
    for (const Text line : SplitAndTrim(text, u"\r\n")) {
        // Skipped lines count too, so the number in a message is the line's place in the resource.
        ++number;
        if (line.empty() || line.starts_with(u';')) continue;
        const Row row(resource, number, line);
        if (records.size() == MostRecords) row.Reject("too many rows");
        records.push_back(ReadRecord(row));
    }
}

}  // namespace catalogue
