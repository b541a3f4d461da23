10 palet 1,2
20 ' note
30 exec &h100
40 pset (a,b),3
50 cls:end
60 for i=1 to n step 2:s=s+a(i):next i
70 sound 1,2
80 palet 1,2
90 delete 10-20
100 if a>1 and b<2 then 260 else 1800
110 roll 1
120 gosub 1490:return
130 print #-1,a
140 key 1,"list"
150 cls:end
160 play "cdefgab"
170 kill "x"
180 bsave "d",&h100,&h200
190 dim a(10),b$(3,3)
200 gosub 1720:return
210 out &h10,1
220 delete 10-20
230 wait &h10,1
240 restore 2860:run 2730
250 list 10-20
260 kill "x"
270 auto 100,10
280 paint (10,10),1,2
290 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
300 key 1,"list"
310 console 0,24,0
320 read a,b$,c(1)
330 auto 100,10
340 clear 300
350 key 1,"list"
360 console 0,24,0
370 for i=1 to n step 2:s=s+a(i):next i
380 read a,b$,c(1)
390 list 10-20
400 screen 2,2,2
410 palet 1,2
420 width 40,20
430 open "f" for input as #1
440 if a>1 and b<2 then 1290 else 2270
450 rem a remark:goto 9
460 cload "a"
470 if x$="y" then k=k+1:goto 1780
480 list 10-20
490 dim a(10),b$(3,3)
500 open "f" for input as #1
510 print #-1,a
520 poke &hfa00,peek(&hfa01)
530 roll 1
540 sound 1,2
550 dim a(10),b$(3,3)
560 print #-1,a
570 on error goto 1630
580 name "a" as "b"
590 merge "m"
600 for i=1 to n step 2:s=s+a(i):next i
610 list 10-20
620 z=abs(sin(a)*cos(b))
630 csave "b"
640 delete 10-20
650 locate 1,2
660 pset (a,b),3
670 renum 100,10,10
680 let a=b*2+c/3-int(d)
690 kill "x"
700 sound 1,2
710 on error goto 2260
720 screen 2,2,2
730 exec &h100
740 z=abs(sin(a)*cos(b))
750 renum 100,10,10
760 input #-1,a$
770 rem a remark:goto 9
780 key 1,"list"
790 name "a" as "b"
800 input "q";a,b$
810 print a;b$,tab(3);spc(2)
820 ' note
830 csave "b"
840 clear 300
850 input #-1,a$
860 palet 1,2
870 bsave "d",&h100,&h200
880 paint (10,10),1,2
890 bgm 1
900 name "a" as "b"
910 csave "b"
920 print a;b$,tab(3);spc(2)
930 key 1,"list"
940 list 10-20
950 field #1,10 as a$
960 list 10-20
970 resume next
980 files
990 bsave "d",&h100,&h200
1000 wait &h10,1
1010 z=abs(sin(a)*cos(b))
1020 delete 10-20
1030 for i=1 to n step 2:s=s+a(i):next i
1040 get #1,2
1050 input #-1,a$
1060 console 0,24,0
1070 for i=1 to n step 2:s=s+a(i):next i
1080 if a>1 and b<2 then 2640 else 1060
1090 color 1,2,3
1100 files
1110 name "a" as "b"
1120 list 10-20
1130 circle (100,100),50,1
1140 exec &h100
1150 auto 100,10
1160 input #-1,a$
1170 clear 300
1180 on error goto 1590
1190 if a>1 and b<2 then 2850 else 2830
1200 on error goto 1060
1210 bsave "d",&h100,&h200
1220 clear 300
1230 if a>1 and b<2 then 1530 else 560
1240 open "f" for input as #1
1250 lset a$=b$
1260 key 1,"list"
1270 color 1,2,3
1280 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1290 auto 100,10
1300 dim a(10),b$(3,3)
1310 cload "a"
1320 cload "a"
1330 field #1,10 as a$
1340 console 0,24,0
1350 talk "f1kon'nitiwa."
1360 if a>1 and b<2 then 2390 else 1460
1370 line (0,0)-(10,10),1,bf
1380 csave "b"
1390 dim a(10),b$(3,3)
1400 get #1,2
1410 cload "a"
1420 open "f" for input as #1
1430 print #-1,a
1440 bload "c",&h100
1450 input "q";a,b$
1460 merge "m"
1470 rem a remark:goto 9
1480 rem a remark:goto 9
1490 input #-1,a$
1500 csave "b"
1510 bsave "d",&h100,&h200
1520 key 1,"list"
1530 print a;b$,tab(3);spc(2)
1540 files
1550 pset (a,b),3
1560 renum 100,10,10
1570 def fn f(x)=x*2
1580 line (0,0)-(10,10),1,bf
1590 auto 100,10
1600 ' note
1610 wait &h10,1
1620 list 10-20
1630 sound 1,2
1640 merge "m"
1650 gosub 320:return
1660 let a=b*2+c/3-int(d)
1670 out &h10,1
1680 pset (a,b),3
1690 poke &hfa00,peek(&hfa01)
1700 width 40,20
1710 width 40,20
1720 paint (10,10),1,2
1730 pset (a,b),3
1740 resume next
1750 auto 100,10
1760 print a;b$,tab(3);spc(2)
1770 sound 1,2
1780 for i=1 to n step 2:s=s+a(i):next i
1790 z=abs(sin(a)*cos(b))
1800 merge "m"
1810 key 1,"list"
1820 field #1,10 as a$
1830 resume next
1840 width 40,20
1850 color 1,2,3
1860 data 1,2,"ab",&hff,-3
1870 if a>1 and b<2 then 170 else 2120
1880 on k+1 gosub 220,750,360
1890 restore 2580:run 400
1900 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1910 gosub 680:return
1920 wait &h10,1
1930 print #-1,a
1940 input #-1,a$
1950 if x$="y" then k=k+1:goto 830
1960 play "o4t120l8v15c+d-e#"
1970 delete 10-20
1980 exec &h100
1990 circle (100,100),50,1
2000 pset (a,b),3
2010 cload "a"
2020 out &h10,1
2030 paint (10,10),1,2
2040 width 40,20
2050 bsave "d",&h100,&h200
2060 list 10-20
2070 clear 300
2080 bsave "d",&h100,&h200
2090 play "cdefgab"
2100 key 1,"list"
2110 sound 1,2
2120 ' note
2130 pset (a,b),3
2140 if x$="y" then k=k+1:goto 2480
2150 roll 1
2160 console 0,24,0
2170 files
2180 data 1,2,"ab",&hff,-3
2190 ' note
2200 list 10-20
2210 lset a$=b$
2220 cload "a"
2230 pset (a,b),3
2240 play "o4t120l8v15c+d-e#"
2250 input "q";a,b$
2260 poke &hfa00,peek(&hfa01)
2270 line (0,0)-(10,10),1,bf
2280 input "q";a,b$
2290 bgm 1
2300 bgm 1
2310 on error goto 110
2320 color 1,2,3
2330 bsave "d",&h100,&h200
2340 let a=b*2+c/3-int(d)
2350 pset (a,b),3
2360 play "o4t120l8v15c+d-e#"
2370 pset (a,b),3
2380 pset (a,b),3
2390 renum 100,10,10
2400 resume next
2410 delete 10-20
2420 out &h10,1
2430 circle (100,100),50,1
2440 bload "c",&h100
2450 auto 100,10
2460 screen 2,2,2
2470 if a>1 and b<2 then 170 else 2480
2480 z=abs(sin(a)*cos(b))
2490 let a=b*2+c/3-int(d)
2500 data 1,2,"ab",&hff,-3
2510 on error goto 260
2520 input "q";a,b$
2530 line (0,0)-(10,10),1,bf
2540 console 0,24,0
2550 if x$="y" then k=k+1:goto 1530
2560 gosub 2320:return
2570 let a=b*2+c/3-int(d)
2580 cload "a"
2590 print a;b$,tab(3);spc(2)
2600 sound 1,2
2610 if a>1 and b<2 then 2830 else 2260
2620 talk "f1kon'nitiwa."
2630 read a,b$,c(1)
2640 console 0,24,0
2650 if x$="y" then k=k+1:goto 30
2660 let a=b*2+c/3-int(d)
2670 delete 10-20
2680 gosub 1650:return
2690 get #1,2
2700 restore 1680:run 440
2710 console 0,24,0
2720 if x$="y" then k=k+1:goto 1430
2730 gosub 2150:return
2740 name "a" as "b"
2750 input #-1,a$
2760 resume next
2770 for i=1 to n step 2:s=s+a(i):next i
2780 merge "m"
2790 bload "c",&h100
2800 if x$="y" then k=k+1:goto 2950
2810 name "a" as "b"
2820 out &h10,1
2830 get #1,2
2840 let a=b*2+c/3-int(d)
2850 bsave "d",&h100,&h200
2860 line (0,0)-(10,10),1,bf
2870 paint (10,10),1,2
2880 open "f" for input as #1
2890 delete 10-20
2900 get #1,2
2910 let a=b*2+c/3-int(d)
2920 let a=b*2+c/3-int(d)
2930 ' note
2940 on k+1 gosub 230,230,1010
2950 resume next
2960 open "f" for input as #1
2970 gosub 1840:return
2980 rem a remark:goto 9
2990 line (0,0)-(10,10),1,bf
3000 field #1,10 as a$
