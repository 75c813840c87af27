// Ogg Vorbis files with fixed settings: a fixed stream serial, an empty
// comment block and fixed 1024-frame analysis chunks, so reruns give the same
// bytes, and the last granule position is the exact sample count (gapless loops).
#include "assetgen.h"

#include <cstdio>
#include <vorbis/vorbisenc.h>

// With flush false, only full pages from ogg_stream_pageout are written; with flush true, whatever
// is buffered is forced out. Any short write returns false.
static bool WritePages(FILE *fp, ogg_stream_state *os, bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(os, &og) : ogg_stream_pageout(os, &og)) {
        if (std::fwrite(og.header, 1, og.header_len, fp) != size_t(og.header_len)) return false;
        if (std::fwrite(og.body, 1, og.body_len, fp) != size_t(og.body_len)) return false;
    }
    return true;
}

bool WriteOggVorbis(const std::string &file, const std::vector<int16_t> &samples, int channels, int rate,
                    uint32_t serial) {
    FILE *fp = std::fopen(file.c_str(), "wb");
    if (!fp) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Uses VBR encoding at quality 0.3; on failure the file already opened is closed and left on
    // disk.
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(fp);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // The serial is masked to 31 bits so it stays non-negative as an int.
    ogg_stream_init(&os, int(serial & 0x7fffffff));
    ogg_packet header, headerComm, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    // Flushing the headers here puts them on their own pages, ahead of any audio.
    bool ok = WritePages(fp, &os, true);

    // At most 1024 frames are fed per pass; once every frame is in, writing 0 marks the end. The
    // loop stops when a packet with e_o_s comes out. For 2500 frames, it feeds 1024, 1024 and 452,
    // then 0.
    const long frames = long(samples.size() / channels);
    long pos = 0;
    bool eos = false;
    while (!eos && ok) {
        long n = frames - pos;
        if (n > 1024) n = 1024;
        if (n > 0) {
            float **buf = vorbis_analysis_buffer(&vd, int(n));
            for (long i = 0; i < n; i++)
                for (int c = 0; c < channels; c++) buf[c][i] = samples[size_t(pos + i) * channels + c] / 32768.0f;
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                ok = ok && WritePages(fp, &os, false);
                if (op.e_o_s) eos = true;
            }
        }
    }
    // The final flush writes the last partial page.
    ok = ok && WritePages(fp, &os, true);
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose must succeed as well, since buffered bytes are written when the file is closed.
    return std::fclose(fp) == 0 && ok;
}
