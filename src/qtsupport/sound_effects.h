// The four sound effects, played from the program's own bytes without waiting: a new sound cuts off
// the one playing. With no audio device the game simply stays silent.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <array>
#include <memory>

class QAudioSink;

namespace mukur3 {

class SoundEffects : public QObject {
  public:
    explicit SoundEffects(QObject* parent = nullptr);
    ~SoundEffects() override;

    // index 0 a card flying, 1 turning, 2 placed, 3 the clear fanfare.
    void PlaySoundEffect(int index);
    void stop();
    bool hasDevice() const { return sink_ != nullptr; }
    bool isPlaying() const;

  private:
    std::array<QByteArray, 4> files_;    // the resources as stored
    std::array<QByteArray, 4> samples_;  // their sample bytes, sharing the resources' memory
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};

}  // namespace mukur3
