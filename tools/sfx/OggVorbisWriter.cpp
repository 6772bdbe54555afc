/*
 * Turns a rendered `Sound` into a complete Ogg Vorbis file held in memory. `encodeOggVorbis`
 * checks the input, then runs an `Encoder` once: `start` sets up the codec and emits the three
 * header packets, `write` feeds the samples, and the collected bytes are moved out. Samples pass
 * from libvorbis blocks to packets, then through libogg into pages appended to one byte vector.
 * The order is fixed, since `write` relies on the state `start` has prepared.
 */
#include "OggVorbisWriter.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace hexpop::sfx {

namespace {

constexpr int kStreamSerial = 0x48787031;  // fixed: reproducible output
constexpr std::size_t kChunkFrames = 4096;

// Owns the libvorbis/libogg state; the clear calls run in reverse order of setup.
class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~Encoder() {
        // The flags limit cleanup to what `start` got as far as setting up, so an early failure
        // there is still torn down correctly.
        if (streamReady_) {
            ogg_stream_clear(&stream_);
        }
        if (blockReady_) {
            vorbis_block_clear(&block_);
        }
        if (dspReady_) {
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // Not copyable: the libvorbis structs point at one another inside this object and own heap
    // memory, so a copy would share both.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool start(const Sound& sound, const OggOptions& options, std::string& error) {
        if (vorbis_encode_init_vbr(&info_, sound.channels, sound.sampleRate, options.quality) !=
            0) {
            error = "vorbis encoder refused the format";
            return false;
        }
        vorbis_comment_add_tag(&comment_, "ENCODER", "hexpop_sfx");
        if (options.loopTags) {
            // Counted in frames, not samples: 88200 interleaved stereo samples give "44100". Tags
            // must be in place before the comment header is built below.
            const std::string length = std::to_string(sound.frames());
            vorbis_comment_add_tag(&comment_, "LOOPSTART", "0");
            vorbis_comment_add_tag(&comment_, "LOOPLENGTH", length.c_str());
        }
        if (vorbis_analysis_init(&dsp_, &info_) != 0) {
            error = "vorbis analysis init failed";
            return false;
        }
        dspReady_ = true;
        vorbis_block_init(&dsp_, &block_);
        blockReady_ = true;
        ogg_stream_init(&stream_, kStreamSerial);
        streamReady_ = true;

        ogg_packet header, commentHeader, codeHeader;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &commentHeader, &codeHeader);
        ogg_stream_packetin(&stream_, &header);
        ogg_stream_packetin(&stream_, &commentHeader);
        ogg_stream_packetin(&stream_, &codeHeader);
        // The audio starts on a fresh page, as decoders expect.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
        return true;
    }

    void write(const Sound& sound) {
        const std::size_t frames = sound.frames();
        const auto channels = static_cast<std::size_t>(sound.channels);
        for (std::size_t at = 0; at < frames; at += kChunkFrames) {
            // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
            const std::size_t n = std::min(kChunkFrames, frames - at);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t c = 0; c < channels; ++c) {
                    // libvorbis wants one array per channel, so the interleaved data is split
                    // here: stereo frame 5000, channel 1 comes from sample 10001.
                    buffer[c][i] = sound.samples[(at + i) * channels + c];
                }
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            drain();
        }
        // A count of zero makes libvorbis release the audio it still holds back and mark the final
        // packet; without it the tail would be lost.
        vorbis_analysis_wrote(&dsp_, 0);  // end of stream
        drain();
    }

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    // Runs after every chunk, and may yield nothing until enough samples have gathered for a
    // block.
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is passed because the bitrate layer hands the packets out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                // pageout also flushes the last, partly filled page once the
                // end-of-stream packet is in.
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    append(page);
                }
            }
        }
    }
    // Copies at once, as the page only points into memory of the stream, which later libogg calls
    // reuse.
    void append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool dspReady_ = false;
    bool blockReady_ = false;
    bool streamReady_ = false;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

bool encodeOggVorbis(const Sound& sound, const OggOptions& options, std::vector<std::uint8_t>& out,
                     std::string& error) {
    // The channel test comes first because `frames()` divides by the channel count.
    if (sound.channels < 1 || sound.channels > 2 || sound.frames() == 0) {
        error = "nothing to encode";
        return false;
    }
    Encoder encoder;
    if (!encoder.start(sound, options, error)) {
        return false;
    }
    encoder.write(sound);
    // Reached only on success, so a failed call leaves `out` as it was.
    out = std::move(encoder.bytes());
    return true;
}

}  // namespace hexpop::sfx
