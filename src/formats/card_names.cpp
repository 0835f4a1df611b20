/*
 * Reads the card-name table through a small cursor that throws ResourceError instead of reading
 * past the data, so parseCardNames can take each month's name, flower, card names and point bytes
 * in record order. Every month's first card is preset to 1 point, and that value is replaced only
 * when the month's record is present. Once a month's record starts with a zero byte, that month
 * and all later ones stay empty.
 */
#include "formats/card_names.h"

#include "formats/resource_error.h"

namespace mukur3 {

namespace {

class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

    std::uint8_t peek() const {
        if (pos_ >= data_.size()) throw ResourceError("card names: table cut off");
        return data_[pos_];
    }
    std::uint8_t byte() {
        const std::uint8_t b = peek();
        ++pos_;
        return b;
    }
    // A text up to its zero terminator, then the filler byte.
    std::string text(std::size_t limit) {
        std::string s;
        while (peek() != 0) {
            // The limit counts text bytes only: with limit 10, exactly 10 bytes and a terminator
            // pass, and an 11th non-zero byte throws.
            if (s.size() == limit) throw ResourceError("card names: text longer than its buffer");
            s.push_back(static_cast<char>(byte()));
        }
        // Consumes the zero terminator and then the filler byte; both go through peek, so a text
        // whose filler is missing throws.
        byte();
        byte();
        return s;
    }
    std::size_t position() const { return pos_; }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

}  // namespace

CardNames parseCardNames(std::span<const std::uint8_t> table) {
    CardNames names;
    Reader reader(table);
    bool ended = false;
    for (std::size_t m = 0; m < 12; ++m) {
        names.cardPoints[m * 4] = 1;
        // Sticky, so later months are skipped without reading, and bytesRead stops at the zero
        // that ended the table.
        ended = ended || reader.peek() == 0;
        if (ended) continue;
        names.monthName[m] = reader.text(10);
        names.flowerName[m] = reader.text(24);
        for (std::size_t k = 0; k < 4; ++k) {
            names.cardName[m][k] = reader.text(12);
            // The byte is read as signed, so 0xFF becomes -1 point.
            names.cardPoints[m * 4 + k] = static_cast<std::int8_t>(reader.byte());
        }
    }
    names.bytesRead = reader.position();
    return names;
}

}  // namespace mukur3
