// One frame's layers against the steps of the table tick.
#include <string>
#include <vector>

#include "desk_fixture.h"

namespace {

// The view with every layer recorded instead of drawn.
class RecordingView : public CTableView {
public:
    using CTableView::CTableView;
    // Filled in call order and never emptied by the view itself, so a test has to clear it before
    // each frame it compares.
    std::vector<std::string> layers;
    // Returned by IsCardOpenRunning, so a test chooses the card-opening branch directly instead of
    // running the effect.
    bool cardOpen = false;

protected:
    void Note(const char* name) { layers.push_back(name); }
    void DrawBackgroundLayers() override { Note("background, side panels"); }
    void DrawSeats() override { Note("seats"); }
    void DrawMyBetAndFadeNotice() override { Note("my bet, fade notice"); }
    void DrawCardEffects() override { Note("card effects"); }
    // The flag goes into the recorded name, so a frame that draws the cards at the right moment
    // but with the wrong flag fails too.
    void DrawHoleCards(bool over) override { Note(over ? "hole cards over" : "hole cards under"); }
    void DrawRoomTitleAndBoard() override { Note("room title, board"); }
    void DrawSprites() override { Note("sprites"); }
    void DrawPotChips() override { Note("pot chips"); }
    void DrawWinPercent() override { Note("win percent"); }
    void DrawRaisePanel() override { Note("raise panel"); }
    void DrawSeatStates() override { Note("seat states"); }
    void DrawChipThrows() override { Note("chip throws"); }
    void DrawPot() override { Note("pot"); }
    void DrawMatchRecord() override { Note("match record"); }
    void DrawResultEffects() override { Note("result effects"); }
    void DrawShowdownCards() override { Note("showdown cards"); }
    void DrawReplayPrompt() override { Note("replay prompt"); }
    void DrawReplaySaved() override { Note("replay saved"); }
    void DrawMatchEffects() override { Note("match effects"); }
    void DrawObserverOverlay() override { Note("observer overlay"); }
    void DrawWidgetTree() override { Note("widget tree"); }
    void DrawSeatEffectFrames() override { Note("seat effect frames"); }
    void DrawSeatLabelsAndMarks() override { Note("seat labels, marks, effects"); }
    void DrawAwayMark() override { Note("away mark"); }
    void PlaceTextLayer() override { Note("text layer"); }
    void DrawParentlessPanels() override { Note("parentless panels"); }
    void DrawGameInfoPanel() override { Note("game info panel"); }
    bool IsCardOpenRunning() const override { return cardOpen; }
};

// Stands in for the screen behind the view. Its drawing methods can be empty because RecordingView
// overrides the layers that would call on them; what matters to a frame is the answer about the
// game info panel.
class FakeLayers : public CDeskLayers {
public:
    void DrawSprites() override {}
    void DrawWidgetTree() override {}
    void DrawParentlessPanels() override {}
    bool IsGameInfoPanelShown() const override { return gameInfoShown; }
    void DrawGameInfoPanel() override {}
    bool IsControlShown(int) const override { return false; }
    bool AddSprite(CUIWindow*) override { return true; }
    bool RemoveSprite(CUIWindow*) override { return true; }
    void ShowWinnerPanel(const std::string_view*, const bool*, int,
                         std::function<void()>) override {}
    void ShowChipBoard(const CChipBoardInfo&) override {}
    bool gameInfoShown = false;
};

class TableViewOrder : public ::testing::Test {
protected:
    // The layers are declared after the view and so can't go through its constructor arguments; in
    // this body both already exist.
    TableViewOrder() { view.SetDeskLayers(&layers); }

    WidgetGlobals globals;
    RecordingScreen screen;
    RecordingLobby lobby;
    RecordingRecorder recorder;
    RecordingSound sound;
    RecordingService service;
    RecordingActionHandler handler;
    // Refers to the recorders above, and the rule and view below take it, so the order of these
    // members matters.
    TableLinks links{&screen, &lobby, &recorder, &sound, &service, &handler};
    CGameRuleHDM rule{links};
    RecordingView view{rule, links};
    FakeLayers layers;
};

// Steps 5 to 21 of the tick, with the choices a frame makes.
std::vector<std::string> Steps(bool bettingStarted, bool cardOpen, bool matchResult, bool away,
                               bool gameInfo) {
    // These four open each frame, whatever the flags say.
    std::vector<std::string> s = {"background, side panels", "seats", "my bet, fade notice",
                                  "card effects"};
    // The hole cards appear once per frame: here beneath the board, or, while cards are being
    // opened, after the seat effect frames.
    if (!cardOpen) s.push_back("hole cards under");
    s.push_back("room title, board");
    // Sprites are also drawn once, either here under the chips and panels when betting has
    // started, or near the end above the text layer.
    if (bettingStarted) s.push_back("sprites");
    for (const char* layer :
         {"pot chips", "win percent", "raise panel", "seat states", "chip throws", "pot",
          "match record", "result effects", "showdown cards", "replay prompt", "replay saved"}) {
        s.push_back(layer);
    }
    // The match result suppresses this layer and no other.
    if (!matchResult) s.push_back("match effects");
    s.push_back("observer overlay");
    s.push_back("widget tree");
    s.push_back("seat effect frames");
    if (cardOpen) s.push_back("hole cards over");
    s.push_back("seat labels, marks, effects");
    if (away) s.push_back("away mark");
    s.push_back("text layer");
    if (!bettingStarted) s.push_back("sprites");
    s.push_back("parentless panels");
    if (gameInfo) {
        s.push_back("game info panel");
        // The text layer is placed a second time after the panel, so a frame with game info has it
        // twice. With all five flags on, the frame ends in away mark, text layer, parentless
        // panels, game info panel, text layer.
        s.push_back("text layer");
    }
    return s;
}

TEST_F(TableViewOrder, OneFrameDrawsTheLayersInTheTicksOrder) {
    struct Case {
        bool bettingStarted, cardOpen, matchResult, away, gameInfo;
    };
    // First no flag, then each flag alone, then all five together, so a branch tied to the wrong
    // flag shows up in a single-flag row and a clash between branches in the last.
    const Case cases[] = {
        {false, false, false, false, false}, {true, false, false, false, false},
        {false, true, false, false, false},  {false, false, true, false, false},
        {false, false, false, true, false},  {false, false, false, false, true},
        {true, true, true, true, true},
    };
    for (const Case& c : cases) {
        // Each flag is assigned in every pass, so no case inherits a value from the one before.
        rule.m_GameStatusHDM.bettingStarted = c.bettingStarted ? 1 : 0;
        view.cardOpen = c.cardOpen;
        rule.m_bMatchResult = c.matchResult;
        rule.m_bAwayMode = c.away;
        layers.gameInfoShown = c.gameInfo;
        // Without this the second case would be compared with two frames' worth of layers.
        view.layers.clear();
        view.DrawTable();
        EXPECT_EQ(view.layers,
                  Steps(c.bettingStarted, c.cardOpen, c.matchResult, c.away, c.gameInfo))
            << c.bettingStarted << c.cardOpen << c.matchResult << c.away << c.gameInfo;
    }
}

TEST_F(TableViewOrder, EachTickOfTheRuleDrawsTheTableOnce) {
    rule.OnFrame();
    rule.OnFrame();
    // Counted by the screen in the rule's links, not by the recording view, so this checks that
    // the rule asks for one drawing per tick: two ticks, two tables.
    EXPECT_EQ(screen.tablesDrawn, 2);
}

}  // namespace
