-- Lucky Cards: turn cards until a joker comes.
-- include: scripts/_prelude.lua

local cards
local faceDown = {}
local onPick

local function setUp()
    local backdrop = find("m_PanelBackdrop")
    local theme = PanelBg:new(backdrop)
    theme:initTheme(session:getCurrThemeId())
    backdrop:addChild(theme:getBackBgTemplate())

    cards = dealCards(15, 5, 10)
    for _, card in ipairs(cards) do
        faceDown[card] = true
        card:registerEvent(ButtonEvent.BUTTON_CLICKED, function()
            if onPick and faceDown[card] then onPick(card) end
        end)
    end
end

local function reveal(card, rate)
    faceDown[card] = nil
    if rate == 0 then return flip(card, "mini1_joker", _T("JOKER")) end
    local size = rate >= 5 and "large" or rate >= 2 and "medium" or "small"
    return flip(card, "mini1_prize_" .. size, money(rate * session:getBet()))
end

local function pickCard(index)
    local card = sleepUntil(function(wake) onPick = wake end)
    sound:playSfx(SoundConfig.SFX_MARK_CARD, false)
    start(scale(card, 1, 0.94, 0.08))
    session:requestMiniGameStage()
    await(session, HandlerMiniGameEvent.MINI_GAME_STAGE_RESPONSE)

    local rate = session:getRateInfo(index)
    luautil.bringToTop(card)
    play(reveal(card, rate))
    if rate > 0 then
        sound:playSfx("SFX_GET_REWARD", false)
        celebrate(card)
        showWin(session:getTotalRate())
        hint(_T("Pick another card!"))
    end
end

local function showMissedCards(index)
    for _, card in ipairs(cards) do
        if faceDown[card] then
            start(together(reveal(card, session:getRateInfo(index)), ActionAlphaTo:new(card, 1, 0.45, 0.2, 0)))
            index = index + 1
            wait(0.04)
        end
    end
end

local function run()
    hint(_T("Pick a card!"))
    local picked = 0
    repeat
        pickCard(picked)
        picked = picked + 1
    until session:isGameOver()

    hint(_T("The joker! Time to collect."))
    sound:playSfx(SoundConfig.SFX_LEVEL_UP, false)
    wait(0.6)
    showMissedCards(picked)
    return session:getTotalRate()
end

miniGame {
    prefix = "mini1",
    welcome = _T("Welcome to Lucky Cards!"),
    rules = _T("Turn the cards over, one by one, and keep every prize. The first joker ends the game."),
    setUp = setUp,
    run = run,
}
