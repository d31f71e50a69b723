"""Hand-picked word lists and the patterns that combine them.

A pattern names its lists in braces. The lists are grouped by what can sensibly be said of their words, so that
every combination a pattern allows reads as a title.
"""


def words(text):
    return [word.strip() for word in text.replace("\n", ",").split(",") if word.strip()]


WORDS = {
    # Words for names that suit a video game or a brand as well as a record.
    "bold": words("""
        Amber, Ashen, Astral, Boreal, Brass, Cobalt, Copper, Crooked, Distant, Drifting, Feral, Forgotten, Fractured
        Gilded, Glass, Granite, Hidden, Indigo, Ivory, Jade, Lunar, Molten, Nameless, Obsidian, Outer, Painted, Polar
        Restless, Rusted, Sapphire, Scarlet, Sleeping, Solar, Stolen, Sunken, Tidal, Untamed, Veiled, Wandering"""),
    "realm": words("""
        Archipelago, Atlas, Bastion, Canyon, Caravan, Citadel, Coast, Colony, Delta, Dominion, Dynasty, Expanse
        Foundry, Frontier, Harbor, Highlands, Isles, Kingdom, Labyrinth, Meridian, Oasis, Orbit, Outpost, Province
        Reef, Republic, Sanctuary, Skyline, Spire, Summit, Tundra, Valley"""),
    "force": words("""
        Aurora, Avalanche, Cinder, Comet, Cyclone, Dusk, Eclipse, Ember, Falcon, Glacier, Jackal, Lantern, Meteor
        Mirage, Monsoon, Nebula, Nomad, Quartz, Raven, Riptide, Serpent, Solstice, Tempest, Thunder, Vapor, Zenith"""),
    "venture": words("""
        Academy, Alliance, Brigade, Chronicles, Circuit, Crossing, Division, Engine, Express, Gambit, Heist, Junction
        League, Odyssey, Patrol, Protocol, Pursuit, Rally, Rebellion, Rising, Run, Saga, Signal, Station, Voyage"""),
    "heroes": words("""
        Architects, Captains, Children, Daughters, Echoes, Exiles, Ghosts, Giants, Heirs, Keepers, Outlaws, Pilgrims
        Pioneers, Queens, Riders, Rivals, Secrets, Thieves, Wardens, Wolves"""),
    "element": words("""
        Amber, Ash, Brass, Cinder, Clay, Dust, Flint, Fog, Frost, Glass, Ink, Marble, Rust, Salt, Silk, Smoke, Steam
        Thorns"""),
    "stem": words("Aether, Brim, Cinder, Cloud, Dawn, Ember, Gale, Gloam, Moss, Rime, Rust, Salt, Thorn, Tide, Wisp"),
    "tail": words("bound, crest, drift, forge, gate, haven, hollow, mark, reach, spire, vale, wake, watch"),
    "hero": words("""
        Alchemist, Astronaut, Cartographer, Clockmaker, Courier, Ferryman, Lamplighter, Navigator, Ranger, Smuggler"""),
    "last": words("Final, First, Last, Lost, Seventh, Silent"),
    # Words for songs and albums.
    "look": words("""
        Amber, Black, Blue, Borrowed, Broken, Burning, Cardboard, Cheap, Cherry, Chrome, Concrete, Copper, Crooked
        Crystal, Dusty, Electric, Faded, Frozen, Glass, Golden, Hollow, Little, Neon, Painted, Paper, Plastic
        Porcelain, Rented, Rusty, Scarlet, Secondhand, Silver, Stolen, Tangerine, Tin, Velvet, Violet, Wooden"""),
    "thing": words("""
        Anchor, Angel, Arrow, Balloon, Bell, Bird, Bouquet, Bridge, Cage, Camera, Candle, Carousel, Castle, Cathedral
        Chandelier, Crown, Diamond, Elevator, Feather, Guitar, Halo, Heart, Kite, Ladder, Lantern
        Lighthouse, Limousine, Locket, Mirror, Moon, Parachute, Piano, Radio, Ribbon, Rocket, Rose, Satellite, Star
        Suitcase, Telephone, Throne, Tiger, Umbrella, Wing"""),
    "mood": words("""
        Almost Perfect, Beautiful, Bitter, Bittersweet, Brave, Careless, Dangerous, Easy, Endless, Familiar, Fearless
        Foolish, Fragile, Gentle, Guilty, Holy, Honest, Hungry, Lazy, Lonely, Loud, Lucky, Ordinary, Perfect, Private
        Quiet, Reckless, Restless, Savage, Secret, Simple, Sleepless, Slow, Strange, Stubborn, Sudden, Sweet, Tender
        Unfinished, Wicked, Wild"""),
    "idea": words("""
        Alibi, Ambition, Apology, Attraction, Behavior, Chemistry, Company, Confession, Daydream, Desire, Devotion
        Disaster, Escape, Faith, Fever, Fiction, Freedom, Goodbye, Gravity, Habit, Heartache, Kiss, Love, Magic
        Melody, Memory, Mercy, Miracle, Mistake, Motion, Obsession, Paradise, Prayer, Promise, Revenge, Rhythm
        Romance, Rumor, Silence, Surrender, Thunder, Trouble, Truth, Victory, Weather, Youth"""),
    "stuff": words("""
        Ashes, Champagne, Cigarettes, Coffee, Confetti, Diamonds, Dust, Fireworks, Gasoline, Glitter, Gold, Honey
        Lemonade, Lightning, Lipstick, Moonlight, Perfume, Rain, Roses, Saltwater, Smoke, Snow, Static, Sugar
        Sunshine, Thunder, Velvet, Whiskey, Wildflowers, Wine"""),
    "time": words("""
        April, August, Autumn, December, February, Friday, January, July, June, Midnight, Monday, Morning, November
        October, Saturday, September, Summer, Sunday, Sunrise, Thursday, Tuesday, Twilight, Weekend, Winter"""),
    "moment": words("""
        April, August, Breakfast, Closing Time, Dark, Dawn, Daylight, December, Friday, July, June, Midnight, Monday
        Morning, October, September, Spring, Summer, Sunday, Sunrise, the Encore, the Flood, the Storm, Tomorrow"""),
    "spot": words("""
        Airport, Arcade, Avenue, Backseat, Backstreet, Balcony, Ballroom, Basement, Bedroom, Boardwalk, Boulevard
        Carnival, Casino, Desert, Downtown, Freeway, Harbor, Highway, Hometown, Island, Kitchen, Motel, Night Bus
        Penthouse, Poolside, Riverside, Roadside, Rooftop, Seaside, Sidewalk, Small Town, Subway, Uptown"""),
    "song": words("""
        Anthem, Ballad, Blues, Boogie, Confessions, Diaries, Dreams, Gospel, Groove, Hymn, Lullaby, Opera, Poetry
        Radio, Requiem, Rhapsody, Serenade, Sessions, Shuffle, Stories, Symphony, Tapes, Waltz"""),
    "person": words("""
        Angel, Believer, Cowboy, Dancer, Darling, Dreamer, Drifter, Gambler, Ghost, Hero, King, Liar, Lover, Outlaw
        Poet, Prophet, Queen, Rebel, Runaway, Saint, Sinner, Stranger, Sweetheart"""),
    "city": words("""
        Atlanta, Berlin, Mumbai, Brooklyn, Cairo, Chicago, Dakar, Detroit, Dublin, Glasgow, Havana, Kingston, Kyoto
        Lagos, Lisbon, Madrid, Manila, Marseille, Memphis, Milan, Montreal, Naples, Oslo, Prague, Reno, Rio, Seoul
        Tangier, Tulsa, Venice, Vienna, Warsaw"""),
    "trip": words("""
        Alone in, Back to, Barefoot in, Broke in, Goodnight, Halfway to, Last Night in, Leaving, Letters from
        Meet Me in, Night Train to, One Way to, Postcards from, Raining in, Snow in, Somewhere Near, Stranded in"""),
    "doing": words("""
        Burning, Chasing, Collecting, Counting, Dodging, Dreaming of, Following, Forgetting, Inventing, Outrunning
        Painting, Selling, Stealing, Talking to, Trading, Waiting for, Waking the, Watching"""),
    "many": words("""
        Airplanes, Angels, Comets, Daydreams, Echoes, Fireflies, Ghosts, Giants, Headlights, Horizons, Hurricanes
        Miracles, Rivers, Rumors, Satellites, Shadows, Sirens, Sparks, Strangers, Streetlights, Sunsets, Wolves"""),
    "acting": words("""
        Alive, Awake, Barefoot, Crying, Dancing, Dizzy, Dreaming, Drifting, Falling, Hiding, Kissing, Laughing, Lost
        Praying, Running, Singing, Sleeping, Spinning, Waiting, Whistling, Young"""),
    "where": words("""
        After Hours, at Red Lights, at the Border, by the River, in Circles, in Color, in Reverse, in Stereo
        in the Static, in Traffic, in Your Coat, on a Wire, on the Ceiling, on the Roof, Past Midnight, till Monday
        Under Neon, Underwater, with the Radio On, Without You"""),
    "plea": words("""
        Call Me, Carry Me, Catch Me, Dance with Me, Find Me, Follow Me, Forget Me, Forgive Me, Haunt Me, Hold Me
        Kiss Me, Lie to Me, Love Me, Meet Me, Miss Me, Remember Me, Sing to Me, Surprise Me, Wait for Me, Wake Me"""),
    "how": words("""
        Anyway, at Sunrise, Before Dawn, for Once, in the Morning, Later, Like Before, Like You Mean It, on Sunday
        One Last Time, Quietly, Slowly, Someday, Tomorrow, Twice, When It's Over"""),
    "order": words("""
        Blame, Borrow, Break, Bring Back, Bury, Chase, Don't Trust, Don't Waste, Follow, Forget, Keep, Outrun, Paint
        Save, Sell, Steal, Wake"""),
    "the": words("""
        Afterglow, Beat, City, Daylight, Echo, Feeling, Fire, Horizon, Moment, Moon, Morning, Night, Ocean, Radio
        Silence, Skyline, Spotlight, Summer, Thunder, Tide, Weekend"""),
    "claim": words("""
        A Little More, Addicted to, Allergic to, Built for, Enough, Fluent in, Good at, Here Comes, In Praise of
        Married to, No More, Nothing but, So Much for, The Art of, The Price of, Too Young for"""),
    "state": words("""
        Bad News, Chaos, Daydreams, Forever, Glory, Goodbyes, Heartbreak, Leaving, Losing, Love, Mischief, Nostalgia
        Patience, Promises, Regret, Romance, Secrets, Silence, Trouble, Waiting"""),
    "count": words("Two, Three, Four, Five, Six, Seven, Nine, Twelve, Forty, A Hundred, A Thousand"),
    "units": words("Apologies, Bridges, Candles, Goodbyes, Heartbeats, Letters, Mondays, Rivers, Summers, Wishes"),
    "name": words("""
        Adeline, Bernadette, Camille, Celeste, Dolores, Eloise, Esme, Francesca, Imogen, Josie, Leonora, Lucinda
        Marguerite, Marisol, Nadia, Odette, Ramona, Rosalind, Simone, Tallulah, Theo, Vincent, Vivian, Xavier"""),
    "address": words("A Song for, Come Home, Dear, Don't Go, Goodbye, Hey, Looking for, Slow Down, Sorry, Tell"),
}

# Each pattern comes with its weight.
BRAND_PATTERNS = [
    ("{bold} {realm}", 8),
    ("{force} {venture}", 7),
    ("{heroes} of {element}", 3),
    ("{heroes} of the {realm}", 2),
    ("{stem}{tail}", 3),
    ("The {last} {hero}", 1),
    ("Beyond the {realm}", 1),
    ("Project {force}", 1),
    ("{element} and {element}", 1),
]

SONG_PATTERNS = [
    ("{look} {thing}", 8),
    ("{look} {thing}s", 4),
    ("{mood} {idea}", 11),
    ("{mood} {person}", 3),
    ("{stuff} and {stuff}", 4),
    ("{time} {song}", 4),
    ("{time} {idea}", 3),
    ("{time} {stuff}", 3),
    ("{spot} {song}", 5),
    ("{spot} {person}", 5),
    ("{city} {song}", 2),
    ("{trip} {city}", 5),
    ("{doing} {many}", 4),
    ("{acting} {where}", 5),
    ("{plea} {how}", 4),
    ("{order} the {the}", 4),
    ("{claim} {state}", 4),
    ("{stuff} Before {moment}", 1),
    ("Gone by {moment}", 1),
    ("Stay Until {moment}", 1),
    ("{count} {units}", 1),
    ("{address} {name}", 2),
    ("The {person} and the {thing}", 1),
    ("{many} over {city}", 1),
    ("{idea}", 1),
    ("{thing}s", 1),
]
