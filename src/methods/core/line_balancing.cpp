// Ranked positional weight balancing. The run works on copies of the
// records and hands them back only when it was not refused, so a refused
// run changes nothing.
#include "methods/core/line_balancing.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "common/core/number_text.h"
#include "methods/core/line_balancing_report.h"

// totalTime adds every time in slots 1 to n, including those at or below 0. withTime counts only
// positive times. Example: times 3, 0, 2 give totalTime 5, withTime 2 and hasGap true.
TaskTotals taskTotals(const TaskList &tasks, int n)
{
    TaskTotals totals;
    bool emptySlotSeen = false;
    for (int i = 1; i <= qMin(n, lb::MaxTasks); ++i) {
        const float t = tasks[i].TaskTime;
        totals.totalTime += t;
        if (t > 0) {
            ++totals.withTime;
            if (emptySlotSeen) totals.hasGap = true;
        } else {
            emptySlotSeen = true;
        }
    }
    return totals;
}

// Example: times 4, 2, 0, 5 with a taskCount of 4 give 2.
int leadingTaskCount(const TaskList &tasks, int taskCount)
{
    int k = 0;
    while (k < qMin(taskCount, lb::MaxTasks) && tasks[k + 1].TaskTime > 0) ++k;
    return k;
}

namespace {

// Checked before a double is narrowed to a float field.
bool fitsSingle(double v)
{
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max();
}

class Balancer {
public:
    // Every vector has n + 2 entries, so indices 1 to n are valid and index 0 is unused.
    // balanceLine passes copies of the records, so the run writes into those copies.
    Balancer(TaskList &tasks, StationList &stations, int n, float ct)
        : m_tasks(tasks),
          m_stations(stations),
          m_n(n),
          m_ct(ct),
          A(n + 2, std::vector<int>(n + 2, 0)),
          m_predCount(n + 2, 0),
          m_rankedTask(n + 2, 0),
          m_rankedPW(n + 2, 0.0f),
          m_taskRank(n + 2, 0),
          m_pool(n + 2, 0)
    {
    }

    BalancingRun run();

private:
    bool buildFollowers();
    void weights();
    void rank();
    void initialPool();
    bool fillStations();
    bool extraWorkers(WorkStation &station, float r, float t);
    void assignTask(int s, int j);
    // Text goes to headText until rank() sets m_windowShown, and to bodyText from then on.
    QString &out() { return m_windowShown ? m_run.bodyText : m_run.headText; }
    const LBTask &task(int i) const { return m_tasks[i]; }

    TaskList &m_tasks;
    StationList &m_stations;
    int m_n;
    float m_ct;
    std::vector<std::vector<int>> A;  // A[p][i] = 1: task i follows task p
    std::vector<int> m_predCount;     // 1 plus the tasks still to be placed before it
    // m_rankedTask[r] and m_rankedPW[r] are the task and the weight at rank r.
    std::vector<int> m_rankedTask;
    std::vector<float> m_rankedPW;
    std::vector<int> m_taskRank;  // 0 once the task is in the pool
    std::vector<int> m_pool;      // ranks, entries 1 to m_poolSize, ascending
    int m_poolSize = 0;
    // The number of tasks not yet put in the pool. At 0, assignTask skips the follower update.
    int m_unpooled = 0;
    int m_assigned = 0;
    // Set by assignTask. fillStations clears it before each try and reads it to see whether a pass
    // placed anything.
    int m_placedFlag = 0;
    float m_totalTime = 0.0f;
    int m_workers = 0;
    bool m_windowShown = false;
    bool m_firstAtStation = true;
    BalancingRun m_run;
};

// Direct predecessors, then the closure (Warshall). A predecessor beyond the
// tasks has no row in the matrix and refuses the run. A cycle is kept: its
// tasks never become free, so the stations end it with their own messages.
bool Balancer::buildFollowers()
{
    for (int i = 1; i <= m_n; ++i)
        for (int slot = 1; slot <= lb::PredecessorSlots; ++slot) {
            const int p = task(i).predecessor(slot);
            if (p <= 0) continue;
            if (p > m_n) return false;
            A[p][i] = 1;
        }
    // After this, A[i][j] is 1 whenever j follows i through any chain. Example: 1 before 2 and 2
    // before 3 also sets A[1][3].
    for (int k = 1; k <= m_n; ++k)
        for (int i = 1; i <= m_n; ++i)
            if (A[i][k])
                for (int j = 1; j <= m_n; ++j)
                    if (A[k][j]) A[i][j] = 1;
    return true;
}

// The diagonal is set here, so a weight is the task's own time plus the times of all its
// followers. Because A is closed, m_predCount[j] ends as 1 plus every task j follows. Example:
// chain 1→2→3 with times 4, 3, 2 gives weights 9, 5, 2 and counts 1, 2, 3.
void Balancer::weights()
{
    out() += lbreport::matrixHeading();
    for (int i = 1; i <= m_n; ++i) {
        float pw = 0.0f;
        QList<int> cells;
        for (int j = 1; j <= m_n; ++j) {
            if (j == i) A[i][i] = 1;
            if (A[i][j] == 1) {
                pw += task(j).TaskTime;
                ++m_predCount[j];
            }
            cells << A[i][j];
        }
        out() += lbreport::matrixRow(i, cells, pw);
        m_tasks[i].PW = pw;
        m_rankedPW[i] = pw;
        m_rankedTask[i] = i;
    }
}

// The exchange order decides among equal weights: 5, 5, 7 rank as 3, 2, 1.
void Balancer::rank()
{
    out() += lbreport::rankingHeading();
    // Set before the ranked lines, so the heading goes to headText and the lines to bodyText.
    m_windowShown = true;
    for (int i = 1; i <= m_n; ++i) {
        m_pool[i] = 0;
        // A selection by exchange: after row i, rank i holds the largest remaining weight. A swap
        // happens only when a later weight is strictly greater.
        for (int j = i + 1; j <= m_n; ++j)
            if (m_rankedPW[i] < m_rankedPW[j]) {
                std::swap(m_rankedPW[i], m_rankedPW[j]);
                std::swap(m_rankedTask[i], m_rankedTask[j]);
            }
        m_taskRank[m_rankedTask[i]] = i;
        out() += lbreport::rankLine(i, m_rankedTask[i], m_rankedPW[i]);
    }
}

// A count of 1 means no predecessors. The scan runs by rank, so the pool starts in ascending rank
// order, and entry 1 is the free task of highest weight.
void Balancer::initialPool()
{
    m_assigned = 0;
    m_unpooled = m_n;
    out() += lbreport::poolHeading();
    m_poolSize = 0;
    for (int i = 1; i <= m_n; ++i) {
        const int x = m_rankedTask[i];
        if (m_predCount[x] != 1) continue;
        m_pool[++m_poolSize] = i;
        m_taskRank[x] = 0;
        --m_unpooled;
        out() += lbreport::poolLine(x);
    }
}

// A task longer than the cycle time gets extra workers. False when their
// number or the station's time would not fit its field.
bool Balancer::extraWorkers(WorkStation &station, float r, float t)
{
    // Worked example with a cycle time of 10, a fresh station (r = 10, one worker) and t = 25. k
    // starts as floor(3.5 + 0.999) = 4. leftOver(3) = 15 and leftOver(2) = 5 are both at least 0,
    // so k drops to 2. The station then has 3 workers and WSTime 30, and assignTask leaves 5.
    const auto k0 = numtext::tryWhole16(std::floor((static_cast<double>(t) + r) / m_ct + 0.999));
    if (!k0) return false;
    int k = *k0;
    const auto leftOver = [&](int workers) {
        float v = static_cast<float>(workers) * m_ct;
        v += r;
        v -= t;
        return v;
    };
    if (leftOver(k) > 0) {
        if (leftOver(k - 1) >= 0) --k;
        if (leftOver(k - 1) >= 0) --k;
    }
    const int workers = station.NoWorkers + k;
    const double free = static_cast<double>(k) * m_ct + r;
    // All limits are checked before anything is written, so a false return leaves the station
    // unchanged.
    if (workers > std::numeric_limits<qint16>::max() || !fitsSingle(free) ||
        !fitsSingle(static_cast<double>(workers) * m_ct))
        return false;
    station.NoWorkers = static_cast<qint16>(workers);
    float ws = static_cast<float>(k) * m_ct;
    station.WSTime = ws + r;
    return true;
}

void Balancer::assignTask(int s, int j)
{
    WorkStation &station = m_stations[s];
    const int x = m_rankedTask[m_pool[j]];
    const float t = task(x).TaskTime;
    ++station.NoTasks;
    const float diff = station.WSTime - t;
    // The remaining time is rounded to hundredths through numtext::ceilish.
    station.WSTime = static_cast<float>(numtext::ceilish(static_cast<double>(diff) * 100.0) / 100.0);
    m_tasks[x].WorkStNo = static_cast<qint16>(s);
    m_tasks[x].Assign = -1;
    ++m_assigned;
    m_placedFlag = 1;
    out() += lbreport::stationTaskLine(x, t, m_firstAtStation);
    m_firstAtStation = false;

    // Later entries shift down, so the pool stays in ascending rank order.
    for (int k = j; k < m_poolSize; ++k) m_pool[k] = m_pool[k + 1];
    --m_poolSize;

    if (m_unpooled <= 0) return;
    for (int i = 1; i <= m_n; ++i) {
        // Since m_predCount counts every task i follows, i becomes free only once all of them are
        // placed. m_taskRank[i] > 0 means i is not yet in the pool.
        if (i == x || A[x][i] != 1) continue;
        A[x][i] = 0;
        --m_predCount[i];
        if (m_predCount[i] == 1 && task(i).Assign == 0 && m_taskRank[i] > 0) {
            m_pool[++m_poolSize] = m_taskRank[i];
            m_taskRank[i] = 0;
            --m_unpooled;
        }
    }
    // Added ranks land at the end, so the sort puts the highest weight first again for the next
    // pass.
    std::sort(m_pool.begin() + 1, m_pool.begin() + 1 + m_poolSize);
}

bool Balancer::fillStations()
{
    out() += lbreport::solutionHeading();
    m_workers = 0;
    // Every station places at least one task, so n + 1 stations end the run.
    for (int s = 1; s <= m_n + 1; ++s) {
        // Running out here is not a refusal. The records are handed back, and the outcome stays
        // Done when every task was placed.
        if (m_poolSize == 0) {
            if (s == 1)
                m_run.outcome = BalancingRun::InitialAssignmentError;
            else if (m_assigned != m_n)
                m_run.outcome = BalancingRun::IncompleteTaskData;
            return true;
        }
        if (s > lb::MaxStations) {
            m_run.outcome = BalancingRun::TooManyStations;
            return false;
        }
        WorkStation &station = m_stations[s];
        // The station starts with one worker, no tasks and the full cycle time free.
        station = WorkStation{m_ct, 0, 1};
        m_run.stations = s;
        out() += lbreport::stationOpening(s);
        m_firstAtStation = true;
        // Each pass tries the pool from the highest weight and places the first task that fits. It
        // then starts again, because assignTask has reshaped the pool.
        for (;;) {
            const int passSize = m_poolSize;
            int j = 1;
            for (; j <= passSize; ++j) {
                m_placedFlag = 0;
                const float r = station.WSTime;
                const float t = task(m_rankedTask[m_pool[j]]).TaskTime;
                if (static_cast<float>(r - t) >= 0) {
                    assignTask(s, j);
                    break;
                }
                // A task that does not fit but is no longer than the cycle time is skipped and
                // waits for a later station.
                if (t > m_ct) {
                    if (!extraWorkers(station, r, t)) {
                        m_run.outcome = BalancingRun::TooLarge;
                        return false;
                    }
                    assignTask(s, j);
                    break;
                }
            }
            // An empty pool ends the loop through j, since the inner loop then never clears the
            // flag.
            if (station.WSTime == 0 || m_placedFlag == 0 || j == m_poolSize + 1) break;
        }
        out() += lbreport::stationSummary(station, m_ct);
        // The sum of workers over all stations feeds the balance delay.
        m_workers += station.NoWorkers;
    }
    return true;
}

BalancingRun Balancer::run()
{
    for (int i = 1; i <= m_n; ++i) {
        m_tasks[i].Assign = 0;
        m_tasks[i].WorkStNo = 0;
        m_totalTime += task(i).TaskTime;
    }
    if (!buildFollowers()) {
        m_run.outcome = BalancingRun::PredecessorError;
        return m_run;
    }
    weights();
    rank();
    initialPool();
    if (!fillStations()) return m_run;
    // InitialAssignmentError and IncompleteTaskData hand back the records but get no totals.
    if (m_run.outcome != BalancingRun::Done) return m_run;

    // The delay is the idle share of the total worker time, in percent with two decimals. Example:
    // 3 workers at a cycle time of 10 with 25 of task time gives about 16.67.
    const double capacity = static_cast<double>(m_workers) * m_ct;
    const double delay =
        capacity > 0 ? numtext::wholePart((capacity - m_totalTime) / capacity * 10000 + 0.5) / 100 : 0.0;
    m_run.totalsText = lbreport::completion(m_run.stations, m_workers, delay);
    return m_run;
}

}  // namespace

BalancingRun balanceLine(TaskList &tasks, StationList &stations, int n, float cycleTime)
{
    BalancingRun refused;
    // !(cycleTime > 0) also refuses NaN.
    if (n < 1 || n > lb::MaxTasks || !(cycleTime > 0)) {
        refused.outcome = BalancingRun::TooLarge;
        return refused;
    }
    // Weights are sums of task times; half the single range leaves room for
    // their rounding.
    double total = 0;
    for (int i = 1; i <= n; ++i) total += std::fabs(static_cast<double>(tasks[i].TaskTime));
    if (!(total <= std::numeric_limits<float>::max() / 2)) {
        refused.outcome = BalancingRun::TooLarge;
        return refused;
    }
    TaskList workTasks = tasks;
    StationList workStations = stations;
    BalancingRun run = Balancer(workTasks, workStations, n, cycleTime).run();
    // A refused run carries only its outcome. The copies are dropped, so the caller's records are
    // left as they were.
    if (run.refused()) return BalancingRun{run.outcome, {}, {}, {}, 0};
    tasks = workTasks;
    stations = workStations;
    return run;
}
