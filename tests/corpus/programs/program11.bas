5 list v
15 -2
16 clar 300,:for i=1 to n step 2:s=s+a(i):next i
26 a$="strig(1)":error 5
36 kanji 1
41 merge "1.5"
42 4read a,b$,c(1)
52 printintintint "f2ka:t1 20":kill "x"
62 BSAVE "D",&H100,&H200
72 
82 NEW
182 play "abc"
192 A$=B$+C$+"D"
193 circle (100,100),50,1
293 x=a-+1
393 .:input #-1,a$
403 llit
408 RENUM 1000
413 talk "MMLエラー[ZZ]"
423 renum 100,10,10:input "q";a,b$
433 print "cde":lprint a$
443 talk "num_value"
444 for i=len("to") to len("a:step")
449 a$="  1g"
 454  total=tot+1:tota=2:paint (10,10),1,2
554 rem a remark:goto 9:clear 300
559 a$="abcdef$"
569 data "a1",1
579 key 1,"list"
584 print "a(b$"
594 poke &h<fa00,peek(&hfa01)
604 pab"
614 locate 1,2
input #-1,a$
634 ERROR "X"
644 dab(x)
654 play "a< (i, 1)"
664 print "abcdef$"
674 input "q";a,b$
684 play "zz":print "yy"
784 data f2ka'-
794 cls:end
799 . 5
809 talk "ab $ (1)"
810 50 6 TALK文エラー[YY]
815 get @(0,0)-(7,7),a%:read a,b$,c(1)
816 print "num_value"
826 ge1,2:input #-1,a$
836 field #1,10 as a$
837 color 1,2,
847 a$="c-8.."
947 get #f,r
957 play "num_value"
967 if a then play "zz":out &h10,1
977 print time$(0)
978 data fna
988 circle (10,10),5
1088 play "err"
1098 x=point(1,2):csave *a
1103 talk "a+"
1104 talk "abc"
1114 x=a and
1124 play "cdefgab"
1129 NEX
1134 E+5
1144 put @(0,0),a%
1149 play "-12"
1154 play "a"
1164 print "b$"
1264 if a then b=1 c:then
1269 datアa d5
1274 bload "f",,r
1284 a=1````
1274 on error goto 1702
1385 data 1,2,"ab",&hff,-3
1390 a$=",b":print #-1,a
1400 進数エラー[ZZ]
1405 print "num_value"
1415 a$=b$+1
1515 list 10-20
1525 erset a$=1
1535 play "cdefgab"
1545 kanji (0,0),1,"a","b" "c"
1555 files
1556 play "inkey$"
1566 進数エラー[ZZ]
get #1,2:print a;b$,tab(3);spc(2)
1676 x=(a
1686 list 10-20
1691 $=dski$(0,1)
1701 x:files
1702 play "&hg"
1802 + 2 to 5
1803 def fn a (x) = x
1813 data f2ka:ka:v=a+;:files
1814 CLOAD "F"
1824 a$=b$+c$+"d":merge "m"
1834 oto 100 200
1934 PRIN "(ZZ)"
1939 print tim0)
1949 bload "f",x
1954 gggg
2054 30 1 シンタ"F2KA"+]
2055 resume next
2056 a$="f 2u 0"
2066 PRINT TIME$
2067 ca
2167 IF A THEN GOTO
2177 lset a$=b$
2187 data f
2287 lset a$=b$:print #-1,a
2297 data 1 g
2302 a$="inkey$"
2312 csave *a
2317 print "]"
2417 GOTO 100 "A: B#"
2422 list 100 200
2432 on x) gotgotgoto 10
2442 data "abc
2452 if a then list 100-200 else auto
2462 put@ (0,0),a$,xor
2472 :auto,
2482 auto 100,10
2582 paint (10,10),1,2
2592 ' `
2602 line (0,0)-(10,10),1,bf
2603 data "(a$=b$)",1
2703 csave *a
2713 print "abcdef$"
2718 stop
2728 talk "aandb"
2738 lset a$=b$
2838 rint "amodb"
2938 cload "a"
3038 print "len(a:b"
3048 print "a"b:read a,b$,c(1)
3058 print #1
3059 resume next
3060 a$="c+."
3061 data +a
bsave "f"
3067 data `b
3167 data "f2ka/",1
3177 list v,a(
3187 if a print
3197 name "0a" as "1g"
A$=" 	1G  "
3217 a$="b"
3218 PRINT SPC ( N )  )  )  ) TAB(N+1):Z=ABS(SIN(A)*COS(B))
3223 for i=1) to 2)
3233 2
3243 data 	c	d 
3253 list 100-200-300
3258 ? @10,"x":input #-1,a$
3263 print num_value"
3273 then
3283 a$="  1g":csave *a
3284 cload?"f
3285 print "zz"
3290 resume next
3300 print ""
3310 a$=b$+c$+"d"
3320 .5
3330 data f2^+ka
3331 goto 100 : cls:bsave "d",&h100,&h200
3431 kill "x"
kilkill "x"
3541 play ,,,,,
3551 play " "
3561 if a$="then" then 10
3571 let$="x"
3581 data eof(1)
3591 name "a" as "b"
3592 a=1 "x  y"
3602 tron:troff
3612 TALK "ZZ"
3613 load "f",
3713 PSET (10,20)
3723 play "o4t120l8v15c+d-e#":screen 2,2,2
3733 roll 1
3833 merge "m"
3834 if a<b<c then 20
3844 return
3845 a$="a$=x to  y"
3855 if a th0en b$="elsewhere"
3856 next
3866 field #1,10 as a$:circle (100,100),50,1
3966 if a$=b$=c$ then 20
3967 goto
4067 goto 3855 extra
4077 PLAY "A BS(1)"
4087 X$=DSKI$(0,1)
 4097  
4102 ON K+1 GOSUB 1385,1555,1284
4202 lset a$=b$
4203 a$="MMLエラー[ZZ]"
4204 data "&h",1
4205 talkp "f2ka''"
4215 print "abs (1)"
4225 kill f$+".basbasbasbas"
