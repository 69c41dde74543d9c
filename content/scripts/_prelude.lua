-- What the mini games share. A game is one coroutine that reads from top to bottom: `play`, `wait`, `await` and the
-- boxes return when their time has come. See docs/scripting.md.

session = HandlerMiniGame:getInstance()
sound = SoundMgr:getInstance()

local role = HandlerRole:getInstance()
local root = MiniGameMgr:getInstance():getPanelMiniGame()
local folder = MiniGameMgr:getInstance():getMiniGameRootDir() .. "/"
local prefix

-- Actions

local function filled(group, ...)
    for _, action in ipairs({...}) do group:addAction(action, true) end
    return group
end

function sequence(...) return filled(ActionSequeue:new(0), ...) end
function together(...) return filled(ActionCombine:new(0), ...) end
function start(action) ActionMgr:getInstance():runAction(action, true) end

function easedOut(tween, action)
    action:setupTweenAndEase(tween, TweenUtil.EASE_OUT)
    return action
end

function scale(window, from, to, seconds)
    return ActionScaleTo:new(window, Point(from, from), Point(to, to), seconds, 0)
end

function pulse(window)
    return sequence(scale(window, 1, 1.15, 0.12), scale(window, 1.15, 1, 0.18))
end

-- Time

local function resume(thread, ...)
    local fine, problem = coroutine.resume(thread, ...)
    if not fine then error(debug.traceback(thread, problem), 0) end
end

function spawn(steps) resume(coroutine.create(steps)) end

-- Gives `arrange` a function, and sleeps until that is first called. Returns its arguments.
function sleepUntil(arrange)
    local sleeper = coroutine.running()
    arrange(function(...)
        local thread = sleeper
        sleeper = nil
        if thread then resume(thread, ...) end
    end)
    return coroutine.yield()
end

function play(action)
    sleepUntil(function(wake) start(sequence(action, ActionCallback:new(wake, 0))) end)
end

function wait(seconds) play(ActionDelay:new(seconds, 0)) end

function await(dispatcher, id)
    local handler
    sleepUntil(function(wake)
        handler = wake
        dispatcher:registerEvent(id, wake)
    end)
    dispatcher:unregisterEvent(id, handler)
end

-- A broken game must not hold the player: the server pays for whatever is left. Leaving is refused while a step is
-- unanswered, so it is tried until it works.
function onScriptError(problem)
    luautil.log("script error: " .. tostring(problem))
    local function leave()
        if session:requestLeaveMiniGame() then return end
        start(sequence(ActionDelay:new(0.5, 0), ActionCallback:new(leave, 0)))
    end
    leave()
end

-- Windows

-- The window at a path of ids below `parent`, as an object of the class.
function child(parent, path, class)
    local window = parent
    for id in path:gmatch("[^/]+") do window = window:findChildById(id) or error("no window " .. path, 2) end
    return tolua.cast(window, class or "IWindow") or error(path .. " is no " .. class, 2)
end

function find(path, class) return child(root, path, class) end

local function attach(window, path)
    local id = window:getId()
    assert(UiParser:getInstance():attachFromFile(path, window), path)
    window:setId(id)
    return window
end

-- Fills an empty window from a layout of the game's package.
function fill(window, layout, x, y)
    attach(window, folder .. layout):setPosition(x, y)
    return window
end

function money(coins)
    local digits, found = string.format("%.0f", coins), nil
    repeat digits, found = digits:gsub("^(%d+)(%d%d%d)", "%1,%2") until found == 0
    return digits
end

function celebrate(window)
    local clip = MovieClipParticle:create(folder .. prefix .. "_burst.xml", 1.5)
    local offset, middle = window:getScreenPositionCenter(), root:getScreenPositionCenter()
    local flags = IWindow.NODE_LAYER_FLAG_FRONT + IWindow.NODE_LAYER_LISTEN_UPDATE
    clip:bindToWindow(root, flags, 0, Point(offset.x - middle.x, middle.y - offset.y))
    clip:play("play", false)
end

-- The bar

local bar = {shownRate = 0}

local function showBalance() bar.balance:setText(money(role:getCoinsForDisplay())) end

function hint(text) bar.hint:setText(text) end

function showWin(rate)
    local function count(value) bar.win:setText(money(math.floor(value + 0.5) * session:getBet())) end
    start(together(ActionLerp:new(count, bar.shownRate, rate, 0.4, 0), pulse(bar.win)))
    bar.shownRate = rate
end

-- Cards

-- Lays the buttons "m_BtnCard1"... out in rows, centred on the table.
function dealCards(count, columns, gap)
    local cards = {}
    for index = 1, count do
        local button = fill(find("m_PanelCards/m_BtnCard" .. index, "Button"), "card.xml", 0, 0)
        local size = button:getSize()
        local column, row = (index - 1) % columns, math.floor((index - 1) / columns)
        button:setPosition(640 + (column - columns / 2) * (size.width + gap) + gap / 2,
                           376 + (row - count / columns / 2) * (size.height + gap) + gap / 2)
        cards[index] = button
    end
    return cards
end

-- Turns a card over to a picture and a text, or without them on to its back.
function flip(card, piece, text)
    local function change()
        card:setBgStyle("bs_" .. prefix .. (piece and "_card_front" or "_card_back"))
        child(card, "m_PicFace", "Picture"):setPieceInfo(piece or "null")
        child(card, "m_LblValue", "Label"):setText(text or "")
    end
    local flat, whole = Point(0, 1.08), Point(1, 1)
    return sequence(ActionScaleTo:new(card, whole, flat, 0.1, 0), ActionCallback:new(change, 0),
                    ActionScaleTo:new(card, flat, whole, 0.1, 0))
end

-- The course of a game

local function payOut(rate, credited)
    local coins = rate * session:getBet()
    if not credited then role:setAddCoinsForDisplay(coins) end
    if coins > 0 then
        local function inScene(window)
            return CoordinateUtil:uiPosition2ScenePosition(window:getScreenPositionCenter())
        end
        FlyCoinParticle:create(inScene(root), inScene(find("m_PanelBar/m_PicPurse")), coins, root)
        play(ActionLerp:new(showBalance, 0, 1, 2, 0))
    end
    role:decAddCoinsForDisplay(role:getAddCoinsForDisplay())
    showBalance()

    -- After a room's game the box shows its first number as it is.
    local fromSlots = session:getCurrThemeId() > 1000
    local box = MsgBoxBonusGameAward:getInstance()
    box:setupUi(fromSlots and rate or coins, session:getBet())
    sound:playSpecialBgm("BGM_WIN_SUMMARY")
    sleepUntil(function(wake) box:show(wake) end)
end

-- Runs a game: `setUp` builds on "game.xml", and `run` plays and returns the rate won. `prefix` begins the names of its
-- art. `credited` says that the session itself adds the win to the balance.
function miniGame(game)
    attach(root, folder .. "game.xml")
    attach(find("m_PanelBar"), "ui/huds/1280x720/mini_game_bar.xml")
    prefix = game.prefix
    bar.balance = find("m_PanelBar/m_LblBalance", "Label")
    bar.win = find("m_PanelBar/m_LblWin", "Label")
    bar.hint = find("m_PanelBar/m_PanelHint/m_LblHint", "Label")
    find("m_PanelBar/m_PicTitle", "Picture"):setPieceInfo(prefix .. "_title")
    showBalance()
    hint(_T("Good luck!"))
    game.setUp()
    sound:playSpecialBgm("BGM_MINI_GAME")

    spawn(function()
        local box = MsgBoxBonusGameStart:getInstance()
        box:setupUi(game.welcome, game.rules, folder .. "welcome.png")
        sleepUntil(function(wake) box:show(wake) end)
        payOut(game.run(), game.credited)
        session:requestLeaveMiniGame()
    end)
end
