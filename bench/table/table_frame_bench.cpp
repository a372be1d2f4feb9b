// One frame of the table screen at its busiest and at rest: the real rule, screen and view with
// the data tree's art, headless, put into their state by golden packets through the rule's own
// handlers and by the effects' own starts. A frame's work is the client's: the rule's tick and
// actions, the frame's draw commands executed, the frame presented.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/app/client_core.h"
#include "core/display/ddraw_screen.h"
#include "core/display/image_manager.h"
#include "core/net/packet_ids.h"
#include "core/widgets/ui_list_view.h"
#include "platform/bmp_file.h"
#include "table/actions/no_replay_recorder.h"
#include "table/desk/desk_chat.h"
#include "table/desk/desk_top.h"
#include "table/desk/table_view.h"
#include "table/rule/game_rule_hdm.h"
#include "table/screen/card_sprite.h"
#include "table/screen/chip_throw_effect.h"
#include "table_fakes.h"
#include "table_harness.h"

namespace {

using golden::Bet;

constexpr int kFrameMs = 30;
// Frames for the last marks to fade out.
constexpr int kSettleFrames = 100;
// Frames of the percentages' 300 ms fade-in.
constexpr int kPercentFadeFrames = 12;
constexpr int kOwnSeat = 3;
constexpr int kOwnUserNo = 13;
constexpr std::int64_t kSeatMoney = 123'456'789;
// The busy effects restart at this time in every measured round, so each round's frame
// shows the same moment of them.
constexpr std::uint32_t kRoundStart = 1'000'000;
// The result money's eight digit places, as the game result sets them.
constexpr int kRollerXs[8] = {400, 429, 470, 499, 528, 569, 598, 627};
constexpr std::int64_t kResultMoney = 12'345'678;
// Frames the result chain gets to show its board: intro, banner delay and banner.
constexpr int kResultChainFrames = 200;
// How long the dealer has been thinking when a round starts: the turn's ten seconds are more
// than half gone.
constexpr std::uint32_t kTurnLead = 7000;
// Frames before the pot flies: its columns count up to seven nines first.
constexpr int kPotCountFrames = 10;
// Frames of the flight before the measured one.
constexpr int kFlightFrames = 10;
constexpr int kPotFlySteps = 30;
constexpr int kFlopFlipMs = 800;
// A dealt card's flight: drawn twice on the way, it lands in its third frame.
constexpr int kDealFrames = 5;

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// This thread's processor time in ms: on a busy machine it leaves out the time slices other
// processes take in the middle of a frame.
double ThreadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Where a frame's time goes: the rule's tick and actions with the layers queued, the draw
// commands executed, the frame presented; summed over the measured frames.
struct FrameParts {
    double tick = 0;
    double execute = 0;
    double present = 0;
    double processor = 0;
    int frames = 0;
    // The last frame's.
    int commands = 0;
};

// The rule, its view and its screen as the client wires them, with the clocks in hand and
// nothing sent anywhere.
struct TableScene {
    CDDrawScreen screen;
    CImageManager images;
    RecordingLobby lobby;
    CNoReplayRecorder recorder;
    RecordingSound sound;
    RecordingService service;
    TableLinks links{&desk, &lobby, &recorder, &sound, &service, &view};
    CGameRuleHDM rule{links};
    CTableView view{rule, links};
    CDeskTop desk{rule, links, view};
    std::vector<std::unique_ptr<CCardSprite>> flyingCards;

    TableScene() {
        setenv("CORVANTILE_PROGRAM_DIR", CORVANTILE_PROGRAM_DIR, 1);
        screen.CreateDirectDraw();
        screen.SetPresenter(plat::createHeadlessPresenter());
        screen.SetMode(0, 1, 1024, 768, 0);
        screen.CreateTextLayer();
        images.Create(&screen, 144, 96, 2500, 500);
        gImageManager = &images;
        gGameRuleHDM = &rule;
        gDeskTop = &desk;
        desk.CreateTableControls();
        desk.LoadTableResources();
        EnterTable();
    }
    ~TableScene() {
        RemoveFlyingCards();
        desk.DestroyControls();
        gDeskTop = nullptr;
        gGameRuleHDM = nullptr;
        gImageManager = nullptr;
        gScreenState = 0;
    }

    // The lobby's road into a table of six, the player on seat 3.
    void EnterTable() {
        std::vector<SeatSpec> seats;
        const char* const ids[6] = {"dealer", "smallblind", "bigblind", "me", "raiser", "caller"};
        for (int s = 0; s < 6; ++s) seats.push_back({s, 10 + s, ids[s], kSeatMoney});
        const Body status = golden::Status(seats);
        desk.OnEnterRoom(1);
        desk.SetMyUserNo(kOwnUserNo);
        desk.InitGameRule(0, 0);
        desk.NewGame();
        desk.SetGameStatus(status.data(), status.size(), false);
        desk.ApplyFirstGameStatus(false);
        Settle();
    }

    void Push(std::uint32_t id, const Body& body) {
        desk.PushPacket(id, body.size() + 8, body.data());
    }

    // A hand dealt to all six: blinds, raises, calls, the flop, a check, a bet, a call and an
    // all-in, and the dealer to act; the win percentages and a full chat list beside it.
    void PlayToTheFlop() {
        Push(PID_GAME2C_NOTIFY_START_GAME_HDM, golden::Start(1, 14, {0, 1, 2, 3, 4, 5}, 0, 1, 2));
        Settle();
        Push(PID_GAME2C_NOTIFY_BET_START_HDM, golden::BetStart(1));
        Settle();
        const Bet preFlop[] = {
            {1, 2, 2, 1, 2008, 200, 200, 800}, {2, 3, 2, 2, 2008, 400, 200, 1200},
            {3, 4, 2, 0, 2004, 400, 0, 1600},  {4, 5, 2, 0, 2008, 800, 400, 2400},
            {5, 0, 2, 0, 2004, 800, 0, 3200},  {0, 1, 2, 0, 2004, 800, 0, 4000},
            {1, 2, 2, 0, 2004, 600, 0, 4600},  {2, 3, 2, 0, 2004, 400, 0, 5000},
            {3, 4, 2, 0, 2004, 400, 0, 5400}};
        for (const Bet& bet : preFlop) Push(PID_GAME2C_NOTIFY_BET_HDM, golden::BetNotice(bet));
        Settle();
        Push(PID_GAME2C_NOTIFY_POT_STATUS_HDM, golden::Pot(1, {5, 18, 31}, 800, 1, 5400));
        Settle();
        const Bet flop[] = {{1, 2, 5, 0, 2005, 0, 0, 5400},
                            {2, 3, 5, 0, 2008, 1000, 1000, 6400},
                            {3, 4, 5, 0, 2004, 1000, 0, 7400}};
        for (const Bet& bet : flop) Push(PID_GAME2C_NOTIFY_BET_HDM, golden::BetNotice(bet));
        Settle();
        // The dealer's turn starts well before the rounds, so its time bar burns low.
        SetClock(kRoundStart - kTurnLead);
        Push(PID_GAME2C_NOTIFY_BET_HDM, golden::BetNotice({4, 0, 5, 0, 2007, 5000, 4000, 12400}));
        Settle();
        // The percentages as the all-in run-out shows them: drawn from now on, each seat's
        // panel faded in.
        rule.m_bShowPercent = true;
        for (int s = 0; s < 6; ++s) {
            rule.m_WinPercent.m_WinPercent[s] = 10 + 13 * s;
            view.StampPercentFadeIn(s);
        }
        for (int n = 0; n < kPercentFadeFrames; ++n) Frame();
        if (CDeskChat* chat = desk.GetChat()) {
            char line[96];
            for (int i = 0; i < CDeskChat::kMaxChatRows; ++i) {
                std::snprintf(line, sizeof line,
                              "raiser : %d nice hand, and a long line that wraps", i);
                chat->AddSystemLine(line, kChatColor);
            }
        }
    }

    // The result chain played until its board shows, a winner's seat effect beside it; its
    // marks then stay.
    void ShowResult() {
        view.SetRollerDigits(kResultMoney, kRollerXs);
        view.StartResultChain();
        view.AddSeatEffectB(kOwnSeat);
        for (int n = 0; n < kResultChainFrames && !view.Animators().IsResultBoardShown(); ++n)
            Frame();
    }

    // Frames until both queues are empty.
    void Settle(int limit = 3000) {
        for (int n = 0; n < limit; ++n) {
            if (rule.GetActionQueue().GetCount() == 0 && rule.GetQueuedPacketCount() == 0) return;
            Frame();
        }
    }

    void Tick() {
        service.frameTime += kFrameMs;
        service.systemTime += kFrameMs;
    }

    // One client frame at the table.
    void Frame() {
        Tick();
        Work();
    }
    void Work() { Work(nullptr); }
    void Work(FrameParts* parts) {
        const double processorStart = parts != nullptr ? ThreadMillis() : 0;
        const Clock::time_point start = Clock::now();
        desk.OnFrame();
        const Clock::time_point queued = Clock::now();
        screen.UpdateWindowRects();
        const int commands = static_cast<int>(screen.GetCommands().size());
        screen.ExecuteCommands();
        const Clock::time_point executed = Clock::now();
        screen.Present();
        if (parts == nullptr) return;
        const Clock::time_point presented = Clock::now();
        parts->tick += Millis(start, queued);
        parts->execute += Millis(queued, executed);
        parts->present += Millis(executed, presented);
        parts->processor += ThreadMillis() - processorStart;
        parts->commands = commands;
        ++parts->frames;
    }

    void SetClock(std::uint32_t t) {
        service.frameTime = t;
        service.systemTime = t;
    }

    // Every effect of the table running at once, started as the action rows start them.
    void StartEffects() {
        RemoveFlyingCards();
        sound.effects.clear();
        sound.voices.clear();
        service.sent.clear();
        service.traces.clear();
        SetClock(kRoundStart);
        view.StartBoardDelay(kFlopFlipMs);
        CChipThrowEffect& throws = view.ChipThrows();
        throws.Clear();
        const int kinds[3] = {CChipThrowEffect::kKindScattered, CChipThrowEffect::kKindOneLine,
                              CChipThrowEffect::kKindBurst};
        const std::int64_t amounts[6] = {12'345'678, 999, 1'000, 54'321, 7'777'777, 250'000};
        for (int s = 0; s < 6; ++s) view.ThrowStart(s, kinds[s % 3], amounts[s], false);
        view.PotReset();
        view.PotSetAmount(CPotChipStack::kMaxShown);
        for (int n = 0; n < kPotCountFrames; ++n) Frame();
        const PositionLayout& layout = rule.GetPositionLayout();
        for (int p = 0; p < 6; ++p) view.PotSetTarget(p, layout.seat[p].x, layout.seat[p].y);
        view.PotStartFly(kPotFlySteps, layout.seat[0].x, layout.seat[0].y);
        for (int n = 1; n < kFlightFrames; ++n) Frame();
        // Two cards dealt as the deal row deals them, measured in the middle of their flight.
        for (int seat : {0, 4}) {
            auto card = std::make_unique<CCardSprite>(&view.PartsLink(), nullptr,
                                                      table_codes::kFaceDownCard,
                                                      CCardSprite::kTargetDeck, 0, 1);
            card->MoveTo(seat, 0, kDealFrames, 0);
            if (view.AddSprite(card.get())) flyingCards.push_back(std::move(card));
        }
        Frame();
        Tick();
    }

    void RemoveFlyingCards() {
        for (auto& card : flyingCards) desk.RemoveSprite(static_cast<CUIWindow*>(card.get()));
        flyingCards.clear();
    }

    // What the busy frame lacks, or null.
    const char* MissingEffect() {
        if (flyingCards.size() != 2 || !flyingCards[0]->IsMoving() || !flyingCards[1]->IsMoving())
            return "two flying cards";
        if (view.PotChipStack().GetState() != CPotChipStack::kStateFlying)
            return "the pot's flight";
        if (!rule.m_FlopFlip.active) return "the flop's flip";
        if (!view.Animators().IsResultBoardShown()) return "the result chain's board";
        if (desk.GetChatList() == nullptr ||
            desk.GetChatList()->GetRowCount() < CDeskChat::kMaxChatRows)
            return "a full chat list";
        if (!rule.IsTimeBarShown() || rule.m_CurBetIndex != 0) return "the dealer's time bar";
        for (int s = 0; s < 6; ++s) {
            const auto& t = view.ChipThrows();
            if (!t.GetOneLine(s).active && !t.GetBurst(s).active && t.GetScattered(s).amount == 0)
                return "a throw of every seat";
        }
        return nullptr;
    }
};

// With CORVANTILE_BENCH_FRAMES set to a folder, the last measured frame is saved there as a
// picture, to see what was measured.
void SaveFrame(TableScene& scene, const char* name) {
    const char* folder = std::getenv("CORVANTILE_BENCH_FRAMES");
    if (folder == nullptr) return;
    const std::string path = std::string(folder) + "/table_frame_" + name + ".bmp";
    if (!plat::writeBmpFile(scene.screen.GetPresenter()->shownFrame(), path))
        std::fprintf(stderr, "%s could not be written\n", path.c_str());
}

// One measured frame: its time is the iteration's.
void MeasureFrame(benchmark::State& state, TableScene& scene, FrameParts& parts) {
    const Clock::time_point start = Clock::now();
    scene.Work(&parts);
    state.SetIterationTime(Millis(start, Clock::now()) / 1000.0);
}

void Report(benchmark::State& state, TableScene& scene, const FrameParts& parts, const char* name) {
    SaveFrame(scene, name);
    if (parts.frames == 0) return;
    const auto average = [&parts](double sum) { return sum / parts.frames; };
    state.counters["tick_ms"] = average(parts.tick);
    state.counters["execute_ms"] = average(parts.execute);
    state.counters["present_ms"] = average(parts.present);
    state.counters["thread_cpu_ms"] = average(parts.processor);
    state.counters["draw_commands"] = parts.commands;
    state.counters["command_slots"] = CDDrawScreen::MAX_COMMANDS;
    // A full list refuses the rest of the frame's commands.
    if (parts.commands >= CDDrawScreen::MAX_COMMANDS) state.SetLabel("the draw commands overflow");
}

void TableFrameBusiest(benchmark::State& state) {
    TableScene scene;
    scene.PlayToTheFlop();
    scene.ShowResult();
    // One round first: from the second on, the last round's throws have left chips on the
    // seats' stacks, and every round draws the same.
    scene.StartEffects();
    scene.Work();
    FrameParts parts;
    for (auto _ : state) {
        scene.StartEffects();
        if (const char* missing = scene.MissingEffect()) {
            state.SkipWithError((std::string("the frame lacks ") + missing).c_str());
            return;
        }
        MeasureFrame(state, scene, parts);
    }
    Report(state, scene, parts, "busiest");
}
BENCHMARK(TableFrameBusiest)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same hand at rest: nobody's turn, nothing moving.
void TableFrameStill(benchmark::State& state) {
    TableScene scene;
    scene.PlayToTheFlop();
    scene.rule.StopTurnTimer();
    for (int n = 0; n < kSettleFrames; ++n) scene.Frame();
    FrameParts parts;
    for (auto _ : state) {
        scene.Tick();
        MeasureFrame(state, scene, parts);
    }
    Report(state, scene, parts, "still");
}
BENCHMARK(TableFrameStill)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
