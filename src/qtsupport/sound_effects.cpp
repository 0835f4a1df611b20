/*
 * Loads the four effect resources once, keeps views of their sample bytes and plays one effect at
 * a time through a single audio sink that reads from one buffer. The constructor fills files_ and
 * samples_ and makes the sink only when a default output device exists. PlaySoundEffect stops the
 * sink, swaps the buffer's data and starts the sink again.
 */
#include "qtsupport/sound_effects.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "engine/host.h"
#include "formats/wave_file.h"
#include "qtsupport/resources.h"

namespace mukur3 {

SoundEffects::SoundEffects(QObject* parent) : QObject(parent) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
        // Resource names are numbered from Sound::Fly's value, one name for each slot.
        files_[i] = resourceBytes(QString("wave/%1.wav").arg(static_cast<int>(Sound::Fly) + i));
        const WaveFile wave = parseWaveFile({reinterpret_cast<const std::uint8_t*>(files_[i].constData()),
                                             static_cast<std::size_t>(files_[i].size())});
        // fromRawData wraps the bytes without copying them.
        samples_[i] = QByteArray::fromRawData(reinterpret_cast<const char*>(wave.samples.data()),
                                              static_cast<qsizetype>(wave.samples.size()));
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format;  // all four sounds share it
    format.setSampleRate(11025);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    sink_ = std::make_unique<QAudioSink>(device, format);
}

SoundEffects::~SoundEffects() {
    stop();
}

void SoundEffects::stop() {
    if (sink_) sink_->stop();
}

bool SoundEffects::isPlaying() const {
    return sink_ && sink_->state() == QAudio::ActiveState;
}

void SoundEffects::PlaySoundEffect(int index) {
    // Nothing plays when there is no sink or when the index falls outside the four slots.
    if (!sink_ || index < 0 || index >= static_cast<int>(samples_.size())) return;
    sink_->stop();
    // The buffer is closed before its data is replaced and then reopened, so that the sink reads
    // the new sound from its start.
    buffer_.close();
    buffer_.setData(samples_[static_cast<std::size_t>(index)]);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);  // pulls the samples as it plays and returns at once
}

}  // namespace mukur3
