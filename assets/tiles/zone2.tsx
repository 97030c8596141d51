<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="zone2" tilewidth="32" tileheight="32" tilecount="16" columns="8">
 <image source="zone2.png" width="256" height="64"/>
 <tile id="0" type="ground top"/>
 <tile id="1" type="ground fill"/>
 <tile id="2" type="ground top left"/>
 <tile id="3" type="ground top right"/>
 <tile id="4" type="fill left"/>
 <tile id="5" type="fill right"/>
 <tile id="6" type="platform left"/>
 <tile id="7" type="platform"/>
 <tile id="8" type="platform right"/>
 <tile id="9" type="steel block"/>
 <tile id="10" type="girder"/>
 <tile id="11" type="bush"/>
 <tile id="12" type="fern"/>
 <tile id="13" type="pipe"/>
 <tile id="14" type="hazard stripe"/>
 <tile id="15" type="vine"/>
</tileset>
