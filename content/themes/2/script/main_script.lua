-- Prize Wheel: three spins, which the server has decided before the scene opens.
-- include: scripts/_prelude.lua

local SPIN_SECONDS, SPIN_TURNS, LABEL_RADIUS = 3.6, 4, 178

local function readList(bytes)
    local list = {}
    for index = 1, bytes:readUChar() do list[index] = bytes:readUChar() end
    return list
end

local result = session:getResultByteArray()
local rates = readList(result)
local stops = readList(result)  -- Segments, from 0.
local arc = 2 * math.pi / #rates

local wheel, pointer, button

local function setUp()
    wheel, pointer, button = find("m_PicWheel"), find("m_PicPointer"), find("m_BtnSpin")
    pointer:setAchorPoint(Point(0.5, 0.32))
    local middle = wheel:getSize().width / 2
    for index, rate in ipairs(rates) do
        local angle = (index - 1) * arc
        local label = fill(child(wheel, "m_LblSegment" .. index, "Label"), "segment.xml", 0, 0)
        local size = label:getSize()
        label:setPosition(middle + LABEL_RADIUS * math.sin(angle) - size.width / 2,
                          middle - LABEL_RADIUS * math.cos(angle) - size.height / 2)
        label:setRotation(-angle)
        label:setText("x" .. rate)
    end
    start(ActionLoop:new(ActionRotateBy:new(find("m_PicRays"), 2 * math.pi, 40, 0), -1, 0, true))
end

-- Clockwise, which is towards lesser angles. The pointer flicks at each peg.
local function turnTo(segment)
    local from = wheel:getRotation() % (2 * math.pi)
    local lastPeg = math.floor(from / arc + 0.5)
    local function turn(angle)
        wheel:setRotation(angle)
        local peg = math.floor(angle / arc + 0.5)
        if peg ~= lastPeg then
            lastPeg = peg
            sound:playSfx(SoundConfig.SFX_COMMON_CLICK, false)
            start(ActionRotateTo:new(pointer, 0.4, 0, 0.12, 0))
        end
    end
    local to = segment * arc - SPIN_TURNS * 2 * math.pi
    return easedOut(TweenUtil.TWEEN_TYPE_CUBIC, ActionLerp:new(turn, from, to, SPIN_SECONDS, 0))
end

local function run()
    local total = 0
    for spin, segment in ipairs(stops) do
        hint(string.format(_T("Spin %d of %d: every x1 pays %s"), spin, #stops, money(session:getBet())))
        button:setEnable(true)
        await(button, ButtonEvent.BUTTON_CLICKED)
        button:setEnable(false)
        play(turnTo(segment))

        local rate = rates[segment + 1]
        local label = find("m_PanelResults/m_LblResult" .. spin, "Label")
        label:setText("x" .. rate)
        total = total + rate
        sound:playSfx("SFX_WHEEL_WIN", false)
        celebrate(label)
        showWin(total)
        play(together(pulse(label), ActionDelay:new(0.6, 0)))
    end
    hint(_T("Well spun!"))
    return session:getTotalRate()
end

miniGame {
    prefix = "mini2",
    welcome = _T("Welcome to the Prize Wheel!"),
    rules = _T("You have three spins. The wheel's multipliers add up, and their sum multiplies your bet."),
    setUp = setUp,
    run = run,
}
