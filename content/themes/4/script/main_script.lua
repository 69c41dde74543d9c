-- Bonus Respin: wilds land and stay.
-- include: scripts/_prelude.lua

local SPINS, REEL_PITCH, ROW_PITCH = 5, 164, 158
local SPIN_RATE, WINNING_CELLS = 0, 1  -- Indexes of a respin's results.
local COLUMNS = GameDefine.NUM_ROLLERS

local themeId = session:getCurrThemeId()
local reels, cells = {}, {}  -- Cells count from 0, row by row.
local button, spinsLeft

local function setUp()
    button, spinsLeft = find("m_BtnSpin"), find("m_PanelSpinsLeft/m_LblSpinsLeft", "Label")
    spinsLeft:setInt(SPINS)

    local window = find("m_PanelReels", "ClipPanel")
    window:setClipRect(true, Rect(0, 0, window:getSize().width, window:getSize().height))
    local plainIcons = vector_int_()
    for icon = GameDefine.ICON_ID_LOW1, GameDefine.ICON_ID_HIGH5 do plainIcons:push_back(icon) end
    for column = 1, COLUMNS do
        reels[column] = child(window, "m_PanelReel" .. column, "PanelRoller")
        reels[column]:initIcons(themeId, plainIcons:size(), plainIcons, plainIcons)
        reels[column]:reset()
    end

    for index = 0, COLUMNS * GameDefine.NUM_VISIBLE_ROW - 1 do
        local row, column = math.floor(index / COLUMNS), index % COLUMNS
        local panel = fill(find("m_PanelCells/m_PanelCell" .. index), "cell.xml", column * REEL_PITCH, row * ROW_PITCH)
        cells[index] = {row = row, column = column, wild = child(panel, "m_PicWild", "RollIcon"),
                        shade = child(panel, "m_PanelShade")}
    end
    find("m_PanelLineLeft", "PanelLines"):reset(themeId, session:getMaxLines(), true)
    find("m_PanelLineRight", "PanelLines"):reset(themeId, session:getMaxLines(), false)
end

local function roll()
    for _, cell in pairs(cells) do cell.shade:setVisible(false) end
    for _, reel in ipairs(reels) do reel:startRolling() end
    sound:playSfx("SFX_CLICK_SPIN", false)
    session:requestMiniGameRespinSpin()
    await(session, HandlerMiniGameEvent.MINI_GAME_RESPIN_SPIN_RESPONSE)
    spinsLeft:setInt(session:getRemainSpin())

    for index, reel in ipairs(reels) do
        local column = index - 1
        reel:stopRolling(session:getIconId(0, column), session:getIconId(1, column), session:getIconId(2, column),
                         0.7 + 0.2 * column)
    end
    for _, reel in ipairs(reels) do
        if reel:isRolling() then await(reel, PanelRollerEvent.ROLL_END) end
    end
end

-- A held wild lies over its reel, which rolls on behind it.
local function holdNewWilds()
    for _, cell in pairs(cells) do
        if session:hasWildIconAtPos(cell.row, cell.column) and not cell.wild:isVisible() then
            cell.wild:setIcon(themeId, GameDefine.ICON_ID_WILD)
            cell.wild:setVisible(true)
            cell.wild:playSweepAnimation(true)
            sound:playSfx("SFX_WILD_ICON", false)
            celebrate(cell.wild)
            play(easedOut(TweenUtil.TWEEN_TYPE_BACK, scale(cell.wild, 1.6, 1, 0.35)))
        end
    end
end

local function shadeLosingCells()
    local bits = session:getRespinResult(WINNING_CELLS)
    for index, cell in pairs(cells) do
        if math.floor(bits / 2 ^ index) % 2 == 0 then
            cell.shade:setVisible(true)
            start(ActionAlphaTo:new(cell.shade, 0, 1, 0.25, 0))
        end
    end
end

local function run()
    hint(_T("Wilds stay where they land!"))
    local total = 0
    repeat
        button:setEnable(true)
        await(button, ButtonEvent.BUTTON_CLICKED)
        button:setEnable(false)
        roll()
        holdNewWilds()

        local rate = session:getRespinResult(SPIN_RATE)
        if rate > 0 then
            total = total + rate
            hint(string.format(_T("Your lines pay %s!"), money(rate * session:getBet())))
            sound:playSfx("SFX_NORMAL_WIN", false)
            shadeLosingCells()
            showWin(total)
        else
            hint(_T("No line this time."))
        end
    until session:getRemainSpin() == 0
    wait(1)
    return total
end

miniGame {
    prefix = "mini4",
    welcome = _T("Welcome to Bonus Respin!"),
    rules = _T("You have five respins. Every wild that lands stays in its place until the last one."),
    setUp = setUp,
    run = run,
    credited = true,
}
