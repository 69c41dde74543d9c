-- Find Pairs: memory against the server's clock.
-- include: scripts/_prelude.lua

local REFUSED, FIRST_CARD, MATCH, MISMATCH, LAST_MATCH, TIME_UP = 0, 1, 2, 3, 4, 5
local SECONDS, HURRY_SECONDS, CLOCK_ACTION = 30, 5, 1

local cards
local faceUp = {}
local firstCard
local total = 0
local mayPick = false

local function showTime(seconds)
    local label, whole = find("m_PanelTime/m_LblSeconds", "Label"), math.ceil(seconds)
    find("m_PanelTime/m_BarTime", "ProgressBarH"):setProgress(seconds * 100, SECONDS * 100)
    if label:getText() == tostring(whole) then return end
    label:setInt(whole)
    if whole <= HURRY_SECONDS then
        label:setColorStyle("cs_gold")
        sound:playSfx("SFX_COUNT_DOWN", false)
        start(pulse(label))
    end
end

local function showFound(percent)
    find("m_PanelFound/m_LblFound", "Label"):setText(percent .. "%")
    find("m_PanelFound/m_BarFound", "ProgressBarH"):setProgress(percent, 100)
end

local function setUp()
    cards = dealCards(12, 4, 10)
    for index, card in ipairs(cards) do
        card:registerEvent(ButtonEvent.BUTTON_CLICKED, function()
            if not mayPick or faceUp[card] then return end
            mayPick = false
            sound:playSfx(SoundConfig.SFX_MARK_CARD, false)
            session:requestMiniGameFindPair(index - 1)
        end)
    end
    showTime(SECONDS)
    showFound(0)
end

local function keepPair(a, b, rate)
    total = total + rate
    showFound(session:getPercent())
    spawn(function()
        wait(0.25)
        sound:playSfx("SFX_GET_REWARD", false)
        showWin(total)
        for _, card in ipairs({a, b}) do
            celebrate(card)
            start(pulse(card))
        end
    end)
end

-- The player need not wait for this to pick on.
local function hidePair(a, b)
    spawn(function()
        wait(0.8)
        play(together(flip(a), flip(b)))
        faceUp[a], faceUp[b] = nil, nil
    end)
end

local function showPick(result)
    local card, rate = cards[session:getIndex() + 1], session:getPairValue()
    faceUp[card] = true
    start(flip(card, "mini3_face" .. rate, money(rate * session:getBet())))
    if result == FIRST_CARD then
        firstCard = card
    elseif result == MISMATCH then
        hidePair(firstCard, card)
    else
        keepPair(firstCard, card, rate)
    end
end

local function run()
    hint(_T("Pick a card to start the clock."))
    local clockRuns = false
    local result
    repeat
        mayPick = true
        await(session, HandlerMiniGameEvent.MINI_GAME_FIND_PAIR_RESPONSE)
        result = session:getFindPairResult()
        if result ~= REFUSED and result ~= TIME_UP then showPick(result) end
        if not clockRuns then
            clockRuns = true
            hint(_T("Find the pairs before the time is up!"))
            start(ActionLerp:new(showTime, session:getRemainSec(), 0, session:getRemainSec(), CLOCK_ACTION))
        end
    until result == LAST_MATCH or result == TIME_UP

    mayPick = false
    ActionMgr:getInstance():removeActionById(CLOCK_ACTION)
    showTime(session:getRemainSec())
    hint(result == LAST_MATCH and _T("You have found them all!") or _T("Time is up!"))
    sound:playSfx(result == LAST_MATCH and SoundConfig.SFX_LEVEL_UP or SoundConfig.SFX_BADBINGO, false)
    wait(1)
    return total
end

miniGame {
    prefix = "mini3",
    welcome = _T("Welcome to Find Pairs!"),
    rules = _T("Turn two cards at a time. Each pair that you find within 30 seconds pays its prize."),
    setUp = setUp,
    run = run,
}
