// frame_builder.h: YM5/YM6 register frames for the music tests, set up by name (voices, effects,
// timers) instead of by the bits that carry them.
#pragma once

#include <array>
#include <cstdint>

using Frame16 = std::array<std::uint8_t, 16>;

enum class Fx : std::uint8_t { Sid = 0, DigiDrum = 1, SinusSid = 2, SyncBuzzer = 3 };

class FrameBuilder {
 public:
  // Silence: every voice's tone and noise off, the envelope left running.
  FrameBuilder() {
    f[7] = 0x3F;
    f[13] = 0xFF;
  }

  // voice 0..2 for A..C.
  FrameBuilder& Tone(int voice, int period) {
    f[2 * voice] = std::uint8_t(period);
    f[2 * voice + 1] = std::uint8_t((f[2 * voice + 1] & 0xF0) | (period >> 8 & 0x0F));
    return *this;
  }
  FrameBuilder& Mixer(std::uint8_t bits) {
    f[7] = bits;
    return *this;
  }
  // The volume register's low 5 bits (bit 4: follow the envelope); the timer bits stay.
  FrameBuilder& Volume(int voice, std::uint8_t value) {
    f[8 + voice] = std::uint8_t((f[8 + voice] & 0xE0) | (value & 0x1F));
    return *this;
  }
  FrameBuilder& Envelope(int period, std::uint8_t shape) {
    f[11] = std::uint8_t(period);
    f[12] = std::uint8_t(period >> 8);
    f[13] = shape;
    return *this;
  }
  // An effect of `kind` on voice 0..2 in timer slot 1 or 2, with prescaler index 0..7 and timer
  // count 0..255 (YM6 layout; YM5 reads slot 1 as a SID and slot 2 as a digidrum).
  FrameBuilder& Effect(int slot, Fx kind, int voice, int prescale, int count) {
    const int carrier = slot == 1 ? 1 : 3;
    f[carrier] = std::uint8_t((f[carrier] & 0x0F) | (voice + 1) << 4 | int(kind) << 6);
    const int prescaler = slot == 1 ? 6 : 8;
    f[prescaler] = std::uint8_t((f[prescaler] & 0x1F) | prescale << 5);
    f[slot == 1 ? 14 : 15] = std::uint8_t(count);
    return *this;
  }
  // Slot 2's timer prescaler without an effect (a YM5 drum keeps it from the frame that began).
  FrameBuilder& TimerCount(int slot, int prescale, int count) {
    const int prescaler = slot == 1 ? 6 : 8;
    f[prescaler] = std::uint8_t((f[prescaler] & 0x1F) | prescale << 5);
    f[slot == 1 ? 14 : 15] = std::uint8_t(count);
    return *this;
  }
  FrameBuilder& Byte(int r, std::uint8_t value) {
    f[r] = value;
    return *this;
  }

  operator Frame16() const { return f; }

 private:
  Frame16 f{};
};
