// ymchip.h: the YM2149 itself: its registers, the tone, noise and envelope generators, and
// the tick and advance steps that move them.
//
// The chip is plain state with its steps: the sequencer writes registers (masked as the frame
// formats store them), the renderers step the generators and read them. Times are in ticks of
// 8 clock cycles; counters are fixed point (tone and noise 16.16, envelope 32.32) with the
// ticks in their upper part.
#pragma once

#include <cstdint>

class CYmChip {
 public:
  // What register writes changed since the renderer last looked, one bit each.
  enum : std::uint8_t {
    ChangedVolumeA = 1,   // B and C are the next two bits
    ChangedEnvelope = 8,  // the envelope was restarted
    ChangedAll = 16,      // a frame was uploaded or decoded
  };

  // R7: tone and noise on for each voice (a clear bit enables).
  void WriteMixer(std::uint8_t v);
  // R8..R10: bit 4 makes the voice follow the envelope, bits 0..3 are its fixed volume.
  void WriteVolume(int voice, std::uint8_t v);
  // R13: restarts the envelope; its first step comes at the very next tick.
  void WriteEnvelopeShape(std::uint8_t shape);
  // A timer effect's write: R8..R10 stored as they are (FixedVolume stays as the frame left
  // it), R13 through WriteEnvelopeShape.
  void WriteEffect(std::uint8_t reg, std::uint8_t value);
  // R0..R12 to 0, shape 0, mixer and volumes 0, and the envelope silent until a song writes R13.
  void ClearRegisters();
  // Counters and outputs to their start, the noise register to 0xFFFF.
  void ResetGenerators();

  void Tick();                          // one tick
  void Advance(std::uint32_t tickStep);  // tickStep (16.16) ticks at once, as direct rendering does
  void ApplyEnvelopeStep();

  std::uint32_t TonePeriod(int voice) const { return Regs[2 * voice] | std::uint32_t(Regs[2 * voice + 1]) << 8; }
  std::uint32_t EnvelopePeriod() const { return Regs[11] | std::uint32_t(Regs[12]) << 8; }
  // The level table index of a voice: its fixed volume, or the envelope's level.
  int LevelIndex(int voice) const { return FixedVolume[voice] ? 2 * (Regs[8 + voice] & 15) + 1 : EnvLevel & 31; }
  // Whether a voice adds its level now: its tone and noise outputs, where enabled.
  bool Gate(int voice) const {
    return (ToneOn[voice] ? ToneOut[voice] : 1u) & (NoiseOn[voice] ? NoiseShift >> 16 & 1 : 1u);
  }

  // Registers as stored, and the flags derived from R7..R10.
  std::uint8_t Regs[14] = {};
  bool ToneOn[3] = {};
  bool NoiseOn[3] = {};
  bool FixedVolume[3] = {};

  // Generators.
  std::uint32_t ToneCount[3] = {};  // 16.16, upper half counts ticks
  std::uint8_t ToneOut[3] = {};
  std::uint32_t NoiseCount = 0;     // 16.16
  std::uint32_t NoiseShift = 0;     // 17-bit shift register, output bit 16
  std::uint64_t EnvCount = 0;       // 32.32
  std::int16_t EnvLevel = 0;
  std::uint8_t EnvRunning = 0;
  std::uint8_t EnvStepper = 0;      // stepping rule 0..7 of the current shape

  std::uint8_t Changed = 0;         // Changed bits, set by the writers above and the sequencer
};
