// Captions placed by a graph's data: kept where they are put unless they
// would cover an earlier one or leave the graph.
#include "common/core/caption_placement.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString shown(const QList<QRect> &rects)
{
    QStringList parts;
    for (const QRect &r : rects)
        parts << QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(' ');
}

TEST(CaptionPlacement, KeepsApartAndInsideByTheLeastMove)
{
    const QRect graph(0, 0, 200, 100);
    struct Case {
        const char *what;
        QList<QRect> captions;
        QList<QRect> expected;
    };
    const Case cases[] = {
        {"apart: unchanged", {{10, 10, 50, 13}, {10, 40, 50, 13}}, {{10, 10, 50, 13}, {10, 40, 50, 13}}},
        {"touching edges: unchanged",
         {{10, 10, 50, 13}, {10, 23, 50, 13}},
         {{10, 10, 50, 13}, {10, 23, 50, 13}}},
        {"side by side at one height: unchanged",
         {{10, 10, 50, 13}, {60, 12, 50, 13}},
         {{10, 10, 50, 13}, {60, 12, 50, 13}}},
        {"later one lower moves below",
         {{100, 50, 60, 13}, {100, 54, 60, 13}},
         {{100, 50, 60, 13}, {100, 63, 60, 13}}},
        {"later one higher moves above",
         {{100, 50, 60, 13}, {90, 46, 60, 13}},
         {{100, 50, 60, 13}, {90, 37, 60, 13}}},
        {"no room below: above",
         {{100, 80, 60, 13}, {100, 84, 60, 13}},
         {{100, 80, 60, 13}, {100, 67, 60, 13}}},
        {"no room above: below", {{100, 2, 60, 13}, {100, 0, 60, 13}}, {{100, 2, 60, 13}, {100, 15, 60, 13}}},
        {"third clear of both by the least move",
         {{100, 50, 60, 13}, {100, 52, 60, 13}, {100, 54, 60, 13}},
         {{100, 50, 60, 13}, {100, 63, 60, 13}, {100, 37, 60, 13}}},
        {"past the right edge: shifted left", {{170, 20, 60, 13}}, {{140, 20, 60, 13}}},
        {"above the top: shifted down", {{10, -5, 50, 13}}, {{10, 0, 50, 13}}},
        {"shifted inside, then clear of the earlier",
         {{150, 0, 50, 13}, {170, -4, 60, 13}},
         {{150, 0, 50, 13}, {140, 13, 60, 13}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(keepCaptionsApart(c.captions, graph)), shown(c.expected));
    }
}

// What the window shows at fixed places (a button, an axis value) is left
// free as a caption placed before would be; only the captions come back.
TEST(CaptionPlacement, LeavesTheFixedPlacesFree)
{
    const QRect graph(0, 0, 200, 100);
    const QList<QRect> fixed = {{140, 70, 60, 25}, {100, 20, 30, 13}};
    struct Case {
        const char *what;
        QList<QRect> captions;
        QList<QRect> expected;
    };
    const Case cases[] = {
        {"clear of them: unchanged", {{10, 10, 50, 13}}, {{10, 10, 50, 13}}},
        {"under a button: above it", {{120, 75, 60, 13}}, {{120, 57, 60, 13}}},
        {"on an axis value: below it", {{110, 24, 60, 13}}, {{110, 33, 60, 13}}},
        {"the next one clear of both the fixed place and the first",
         {{120, 75, 60, 13}, {120, 60, 60, 13}},
         {{120, 57, 60, 13}, {120, 44, 60, 13}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(keepCaptionsApart(c.captions, graph, fixed)), shown(c.expected));
    }
}

// A graph with no free place for a caption leaves it where it was put
// rather than outside the graph.
TEST(CaptionPlacement, NoFreePlaceKeepsItInside)
{
    const QRect graph(0, 0, 100, 30);
    const QList<QRect> captions = {{0, 0, 100, 13}, {0, 14, 100, 13}, {0, 10, 100, 13}};
    EXPECT_EQ(shown(keepCaptionsApart(captions, graph)),
              shown({{0, 0, 100, 13}, {0, 14, 100, 13}, {0, 10, 100, 13}}));
}

// A caption a curve runs through moves whole, by the shortest move that
// leaves it inside the area and clear; along its line only where asked.
TEST(CaptionPlacement, NearestClearMoveIsTheShortestThatClearsAll)
{
    const QRect area(0, 0, 200, 100);
    const QRect box(50, 40, 40, 13);
    struct Case {
        const char *what;
        QList<QRect> taken;
        QSize reach;
        std::optional<QPoint> expected;
    };
    const Case cases[] = {
        {"a steep line through its right end: left", {{85, 0, 3, 100}}, {60, 60}, QPoint(-5, 0)},
        {"a flat line through it: up", {{0, 50, 200, 3}}, {60, 60}, QPoint(0, -3)},
        {"a flat line, moving only across: none", {{0, 50, 200, 3}}, {60, 0}, std::nullopt},
        {"a steep line, moving only across, the right side nearer",
         {{60, 0, 3, 100}},
         {60, 0},
         QPoint(13, 0)},
        {"a flat line too far to clear within reach: none", {{0, 45, 200, 2}}, {0, 4}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(nearestClearMove(box, c.taken, area, c.reach, 1), c.expected);
    }
}

// A step of less than a pixel searches pixel by pixel, as a step of one.
// A step that never gets across would search on until memory runs out: the
// search runs in a child process given a few seconds, whose exit code says
// whether it found the move expected.
TEST(CaptionPlacement, NearestClearMoveTakesAStepOfLessThanAPixelAsOne)
{
    const QRect area(0, 0, 200, 100);
    const QRect box(50, 40, 40, 13);
    const QList<QRect> flatLine{{0, 50, 200, 3}};
    for (int step : {0, -3}) {
        SCOPED_TRACE(step);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(3);
            _exit(nearestClearMove(box, flatLine, area, {60, 60}, step) == QPoint(0, -3) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            ADD_FAILURE() << "the search did not end within 3 s";
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "not the move up by 3 (status " << status << ")";
    }
}

TEST(CaptionPlacement, DistanceBetweenABoxAndALine)
{
    const QRectF box(10, 10, 20, 10);
    const std::pair<QLineF, qreal> cases[] = {
        {{0, 0, 40, 40}, 0},    // crosses it
        {{15, 12, 20, 15}, 0},  // inside it
        {{0, 25, 40, 25}, 5},   // flat, below
        {{35, 0, 35, 40}, 5},   // upright, right of it
        {{33, 24, 40, 40}, 5},  // ends off its corner, 3 across and 4 down
        {{30, 0, 60, 0}, 10},   // flat, above its top right corner
    };
    for (const auto &[line, expected] : cases) EXPECT_DOUBLE_EQ(distanceBetween(box, line), expected);
}

}  // namespace
