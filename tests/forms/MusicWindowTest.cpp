/*
 * Checks the music window: its two buttons, the picture that follows them and the requests that
 * reach the fake platform, then the header of the built-in sound. The music already plays when the
 * windows are created, so the recorded calls begin with "play music" until a test clears them.
 * BitBtn1 plays and BitBtn2 stops, and the crossed-out picture Image2 tells which came last. The
 * sound's header is read straight from the Qt resource and needs no window.
 */
#include "QtPrinters.h"
#include "forms/FormSet.h"
#include "forms/Forms.h"
#include "forms/Unit1.h"
#include "forms/Unit11.h"
#include "platform/FakePlatform.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace zifarion;

namespace {

class MusicWindow : public testing::Test {
protected:
    MusicWindow() : windows(CreateForms(forms, platform)), music(*forms.Form11) {}

    void chooseMenu() { forms.Form1->findChild<QAction*>(QStringLiteral("N5"))->trigger(); }
    // isHidden() is the picture's own state. isVisible() would also be false whenever the window
    // is closed, and so could not tell a hidden picture from a closed window.
    bool crossedOut() const { return !music.Image2->isHidden(); }

    FakePlatform platform;
    Forms forms;
    std::unique_ptr<FormSet> windows;
    TForm11& music;
};

TEST_F(MusicWindow, StartsWithTheMusicPlayingAndTheSpeakerWithWaves)
{
    // The music was started by creating the windows, not by opening this one, which is still
    // invisible here.
    EXPECT_EQ(platform.calls, QStringList{"play music"});
    EXPECT_FALSE(music.isVisible());
    chooseMenu();
    EXPECT_TRUE(music.isVisible());
    EXPECT_EQ(music.windowTitle(), QStringLiteral("Музыка..."));
    EXPECT_EQ(music.client()->size(), QSize(176, 115));
    EXPECT_FALSE(music.Image1->isHidden());
    EXPECT_FALSE(crossedOut());
    // Every picture is drawn from its built-in source.
    EXPECT_FALSE(music.Image1->pixmap().isNull());
    EXPECT_FALSE(music.Image2->pixmap().isNull());
    EXPECT_FALSE(music.BitBtn1->icon().isNull());
    EXPECT_FALSE(music.BitBtn2->icon().isNull());
    EXPECT_TRUE(music.BitBtn1->text().isEmpty());
    EXPECT_TRUE(music.BitBtn2->toolTip().isEmpty());
}

// One sequence of presses with the calls it must cause, one per press, and the picture it must end
// with. For "sp" the stop shows the crossed-out speaker and the play hides it again, so crossedOut
// is false.
struct ButtonCase {
    const char* presses; // 'p' play, 's' stop
    QStringList calls;
    bool crossedOut;
};

class MusicButtons : public MusicWindow, public testing::WithParamInterface<ButtonCase> {};

TEST_P(MusicButtons, PicturesFollowTheButtonsAndEveryPressReachesTheSound)
{
    chooseMenu();
    // Drops the call made at creation, so the list holds the presses alone.
    platform.calls.clear();
    // Walks the string up to its closing zero and clicks one button per letter. A repeated press
    // is not swallowed: "pp" must start the music twice.
    for (const char* press = GetParam().presses; *press; ++press)
        (*press == 'p' ? music.BitBtn1 : music.BitBtn2)->click();
    EXPECT_EQ(platform.calls, GetParam().calls);
    EXPECT_EQ(crossedOut(), GetParam().crossedOut);
    EXPECT_FALSE(music.Image1->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Sequences, MusicButtons,
                         testing::Values(ButtonCase{"pp", {"play music", "play music"}, false},
                                         ButtonCase{"ss", {"stop music", "stop music"}, true},
                                         ButtonCase{"sp", {"stop music", "play music"}, false},
                                         ButtonCase{"ps", {"play music", "stop music"}, true}));

TEST_F(MusicWindow, StopCloseAndReopenKeepsTheCrossedOutSpeakerAndTheSilence)
{
    chooseMenu();
    music.BitBtn2->click();
    music.close();
    EXPECT_FALSE(music.isVisible());
    chooseMenu();
    EXPECT_TRUE(music.isVisible());
    EXPECT_TRUE(crossedOut());
    // The first call comes from creation and the second from the button. Closing and reopening add
    // none, so the silence lasts.
    EXPECT_EQ(platform.calls, (QStringList{"play music", "stop music"}));
}

// The built-in sound is an IMA ADPCM wave of one fixed layout.
TEST(MusicResource, HeaderHasTheFixedLayout)
{
    QFile file(QStringLiteral(":/music/WAVE_0.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray wave = file.readAll();
    // The fixed offsets below reach up to byte 59, so the test ends here if the size is wrong
    // instead of reading past the data.
    ASSERT_EQ(wave.size(), 440380);
    const auto* bytes = reinterpret_cast<const uchar*>(wave.constData());
    const auto u16 = [bytes](int at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [bytes](int at) { return qFromLittleEndian<quint32>(bytes + at); };

    EXPECT_EQ(wave.mid(0, 4), "RIFF");
    // The RIFF size leaves out its own field and the tag before it, 8 bytes together: 440380 - 8 =
    // 440372.
    EXPECT_EQ(u32(4), 440380u - 8);
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    const struct {
        int offset;
        int width;
        quint32 value;
        // The values fit together. The header ends at byte 60, and 60 + 440320 is the file size. A
        // block of 256 bytes has a 4-byte head holding one sample and two samples in each other
        // byte: 252 * 2 + 1 = 505. The byte rate is 16000 * 256 / 505, rounded to 8111.
        const char* meaning;
    } fields[] = {
        {16, 4, 20, "fmt size"}, {20, 2, 0x11, "IMA ADPCM"},      {22, 2, 1, "channels"},
        {24, 4, 16000, "rate"},  {28, 4, 8111, "bytes/s"},        {32, 2, 256, "block"},
        {34, 2, 4, "bits"},      {36, 2, 2, "extra size"},        {38, 2, 505, "samples/block"},
        {44, 4, 4, "fact size"}, {48, 4, 868119, "sample count"}, {56, 4, 440320, "data size"},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.meaning);
        EXPECT_EQ(field.width == 2 ? u16(field.offset) : u32(field.offset), field.value);
    }
    EXPECT_EQ(wave.mid(40, 4), "fact");
    EXPECT_EQ(wave.mid(52, 4), "data");
}

} // namespace
