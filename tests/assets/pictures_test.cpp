// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QResource>
#include <QSet>
#include <gtest/gtest.h>

#include "assets/boardstretch.h"

namespace vantrell {
namespace {

constexpr int First = 100, Last = 152;

int colourCount(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QSet<QRgb> seen;
  for (int y = 0; y < argb.height(); ++y)
    for (int x = 0; x < argb.width(); ++x) seen.insert(argb.pixel(x, y));
  return int(seen.size());
}

bool onDoubleScreen() { return qGuiApp->devicePixelRatio() > 1.0; }

bool isRed(QRgb c) { return qAlpha(c) > 0 && qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }
bool isInk(QRgb c) { return qAlpha(c) > 0 && (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200); }

// The picture as drawn at 71 x 96, whatever the screen.
QImage smallCard(int number) { return QImage(QString(":/cards/%1.png").arg(number)); }

TEST(CardPictures, EveryNumberGivesACardOfSixteenColoursAtMost) {
  // The run at 200 % must really see a doubled screen, or it proves nothing.
  if (qgetenv("QT_SCALE_FACTOR") == "2") {
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0);
  }
  const int k = onDoubleScreen() ? 2 : 1;
  for (int n = First; n <= Last; ++n) {
    SCOPED_TRACE(n);
    const QPixmap pixmap = PicturePixmap(Picture(n));
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(71, 96));
    EXPECT_EQ(pixmap.size(), QSize(71 * k, 96 * k));
    EXPECT_LE(colourCount(pixmap.toImage()), 16);
  }
}

TEST(CardPictures, NoPictureAndUnknownNumbersGiveNothing) {
  for (Picture none : {Picture(), Picture(0), Picture(-1), Picture(99), Picture(153), Picture(200)}) {
    SCOPED_TRACE(none.value_or(-999));
    EXPECT_TRUE(PicturePixmap(none).isNull());
  }
}

TEST(CardPictures, StoredAsIndexedPicturesAtBothSizes) {
  for (int n = First; n <= Last; ++n) {
    SCOPED_TRACE(n);
    const QImage small = smallCard(n);
    const QImage large(QString(":/cards/%1@2x.png").arg(n));
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(large.isNull());
    EXPECT_EQ(small.size(), QSize(71, 96));
    EXPECT_EQ(large.size(), QSize(142, 192));
    for (const QImage& image : {small, large}) {
      EXPECT_EQ(image.format(), QImage::Format_Indexed8);
      EXPECT_LE(image.colorCount(), 16);
    }
    // Drawn afresh at the larger size, not the small one blown up.
    EXPECT_NE(large.convertToFormat(QImage::Format_ARGB32),
              small.scaled(142, 192).convertToFormat(QImage::Format_ARGB32));
  }
}

TEST(CardPictures, RoundedCornersAreClearAndTheFaceIsOpaque) {
  for (int n = First; n <= Last; ++n) {
    SCOPED_TRACE(n);
    const QImage card = smallCard(n);
    for (QPoint corner : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95)})
      EXPECT_EQ(qAlpha(card.pixel(corner)), 0);
    for (QPoint inside : {QPoint(35, 48), QPoint(3, 30), QPoint(67, 70), QPoint(35, 2)})
      EXPECT_EQ(qAlpha(card.pixel(inside)), 255);
  }
}

// The score report shows only the top-left 14 x 26 of a card: the suit's
// colour has to be there, and in card order (Clubs, Diamonds, Hearts, Spades).
TEST(CardPictures, IndexCornerShowsTheSuitColourInCardOrder) {
  for (int n = First + 1; n <= Last; ++n) {
    SCOPED_TRACE(n);
    const bool redSuit = n >= 114 && n <= 139;
    const QImage corner = smallCard(n).copy(0, 0, 14, 26).convertToFormat(QImage::Format_ARGB32);
    int red = 0, black = 0;
    for (int y = 2; y < 26; ++y)
      for (int x = 2; x < 14; ++x) {
        const QRgb c = corner.pixel(x, y);
        red += isRed(c);
        black += qAlpha(c) == 255 && qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
      }
    EXPECT_GT(redSuit ? red : black, 40) << "rank and suit mark in the suit's colour";
    EXPECT_EQ(redSuit ? black : red, 0);
  }
}

// Each step from 2 to 10 adds one pip, so the ink between the two index
// columns grows with the rank; this catches faces filed under the wrong number.
TEST(CardPictures, PipCardsCarryMoreInkAsTheRankRises) {
  for (int suit = 0; suit < 4; ++suit) {
    int previous = 0;
    for (int rank = 2; rank <= 10; ++rank) {
      const int n = 100 + 13 * suit + rank;
      SCOPED_TRACE(n);
      const QImage middle = smallCard(n).copy(15, 0, 41, 96).convertToFormat(QImage::Format_ARGB32);
      int ink = 0;
      for (int y = 0; y < middle.height(); ++y)
        for (int x = 0; x < middle.width(); ++x) ink += isInk(middle.pixel(x, y));
      EXPECT_GT(ink, previous);
      previous = ink;
    }
  }
}

// Like printed cards, the back and the court figures read the same either way up.
TEST(CardPictures, BackAndCourtCardsLookTheSameTurnedRound) {
  QList<int> numbers{First};
  for (int suit = 0; suit < 4; ++suit)
    for (int rank : {11, 12, 13}) numbers << 100 + 13 * suit + rank;
  for (int n : numbers) {
    SCOPED_TRACE(n);
    for (const QString& name : {QString(":/cards/%1.png"), QString(":/cards/%1@2x.png")}) {
      const QImage card = QImage(name.arg(n)).convertToFormat(QImage::Format_ARGB32);
      EXPECT_EQ(card, card.mirrored(true, true));
    }
  }
}

TEST(CardPictures, NoTwoPicturesAlike) {
  QSet<QByteArray> seen;
  for (int n = First; n <= Last; ++n) {
    const QImage card = smallCard(n).convertToFormat(QImage::Format_ARGB32);
    seen.insert(QByteArray(reinterpret_cast<const char*>(card.constBits()), card.sizeInBytes()));
  }
  EXPECT_EQ(seen.size(), Last - First + 1);
}

TEST(CardPictures, LoadedOnceAndKept) {
  EXPECT_EQ(PicturePixmap(Picture(105)).cacheKey(), PicturePixmap(Picture(105)).cacheKey());
}

TEST(BoardPicture, SixHundredByTwoHundredEightyInAtMost256Colours) {
  const QImage stored(":/board.png");
  ASSERT_FALSE(stored.isNull());
  EXPECT_EQ(stored.size(), QSize(600, 280));
  EXPECT_LE(colourCount(stored), 256);
  EXPECT_EQ(stored.format(), QImage::Format_Indexed8);
  EXPECT_LE(stored.colorCount(), 256);
}

// The board's size at 100 % is stretched when the program is built; it must be
// the very picture that stretching the texture on the spot gives, as every other
// size still is.
TEST(BoardPicture, StretchedAheadAsOnTheSpot) {
  const QSize board(602, 255);
  EXPECT_TRUE(QResource(StretchedWoodResource(board)).isValid());
  const QImage wood(":/board.png");
  for (qreal ratio : {1.0, 2.0}) {
    const QPixmap stretched = StretchedBoardPixmap(board, ratio);
    EXPECT_EQ(stretched.deviceIndependentSize(), QSizeF(board)) << ratio;
    EXPECT_EQ(stretched.toImage().convertToFormat(QImage::Format_RGB32), StretchWood(wood, board * ratio)) << ratio;
  }
}

TEST(ProgramIcon, ThirtyTwoSquareInSixteenColoursWithLargerDrawings) {
  const QImage small(":/icon.png");
  ASSERT_FALSE(small.isNull());
  EXPECT_EQ(small.size(), QSize(32, 32));
  EXPECT_LE(colourCount(small), 16);
  for (int size : {64, 128}) EXPECT_EQ(QImage(QString(":/icon-%1.png").arg(size)).size(), QSize(size, size));

  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
  // On a screen at 200 % the icon's 32 x 32 place gets the 64 x 64 drawing.
  EXPECT_EQ(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

}  // namespace
}  // namespace vantrell
