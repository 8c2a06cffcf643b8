<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="coins" tilewidth="32" tileheight="48" tilecount="2" columns="2">
 <tileoffset x="2" y="4"/>
 <image source="images/coins.png" width="64" height="48"/>
 <tile id="0">
  <properties>
   <property name="Collectable" value="True"/>
   <property name="Points" type="int" value="10"/>
  </properties>
 </tile>
</tileset>
