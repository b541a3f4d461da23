100 merge "m"
101 x=a(1,)
111 進数エラー[ZZ]
211 put #1,2
221 csave "b"
321 if a then10 else goto:next
331 talk a$,,b$
341 talk "b"
error5
361 data "string$(5,*),*),*)",1
goto 5281 extra
372 kill "x"
382 :gosub 11088:'
387 abcde$="x"
talk "f2ka" "zz","yy"
587 play "c":print "zz"
588 circle step (1,1),r,c,s,e,a:paint (10,10),1,2
593 stop:name "a" as "b"
598 talk "f2ka":a$="$="$="zz":line (0,0)-(10,10),1,bf
698 e5
708 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
808 x$=string$(5,"*")
813 line (0,0),(10,10)
913 A$="KA KI KU KE KO SA SI SU SE SO TA CI CU TE TO NA NI NU NE NO HA HI HU HE HO MA MI MU ME MO "
918 data "abg
1018 cont
1118 merge "m":total=tot+1:tota=2
1123 dim a(10),b$(3,3)
1133 data left$(mid$(a$,le,le,len(b$)),asc(c$)+1)+chr$(13)
1143 fo9r i=1 to
1153 files
1163 a(1,2)=b(3)*-c+not d
1168 for i=1 to 9 step
1163 進数エラー[ZZ]
1269 gosub 15140:'
1369 x=dskf(1,2,3)
1379 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
1389 RSET A$(1)=B$
1399 talk "r."
1499 .5:renum 100,10,10
1509 bsave "d",&h100,&h200
1519 save "f",r
1529 then
1629 screen 1,2
1729 lcopy
1734 circle (10,10),5,,,,1
1744 bload "c",&h100
1754 :auto 100,:error 5
1755 :kanji 1
1765 if a then print a:input b
1775 dvelete 10-20
1785 get @(0,0)-(7,7),a%
1786 play "x"
1791 a=b=c
1801 data len(left$(a$,2)+x)*2:' note
1811 play a$,a$,,b$+"c"
1821 x$=string$(5,"*")
1921 name "a" as "b"
1931 merge "1.5"
1941 2
2041 :renum 100,
2046 troon:troff
2056 preset (1,2),
2066 a$="zz"+"v=a+;"
2076 data "peek 100",1
2086 data f2ka?:cde
2096 if then 10
2106 play "  a c"
2116 a$="X)"
2121 wait &h10,1
2116 data a >< b
2127 a$="MMLエ0ラー[ZZ]":total=tot+1:tota=2
2137 wait 1
2147 cload *a
2157 talk "time$"
2158 :lprint a$
2163 load a$+"x" , r
2164 open "f" for input as #1
2169 FILES "A"
2174 16進16進数エラー[1G]:new
2175 prinrint abs ( 1 )
2180 .2.3:on x goto 16102,16102
2190 data andb
2200 if x$="y" then k=k+1:goto 21326:a(1,2)=b(3)*-c+not d
2210 bload "f",
2220 bload "c",&h100
2230 cls:end
2240 data zz,1,"yy",,ff
2250 play "o4t120l8v15c+d-e#"
2260 width 40,20
2270 print "a	ba	ba	ba	b"
2280 bsave "d",&h100,&h200
2285 line (0,0)-(10,10),c,bf
2295 out &h10,1
2305 input #-1,a$
2315 e+5
2325 stopp
2326 cload "a"
2426 wait &h10,1
2431 on error goto 19737
2531 cloaloaloaload*a$
2541 if a go to 100:b=1
2542 x=a bs(1):input #-1,a$
2552 circle (10,10),5,,,,1
2557 MMLエラー[
2567 paint (1,1),2,
2577 renum 100,10,10
2587 e:input #-1,a$
2687 :auto 100,10
2692 e3
2702 talk "peek "
2712 x=f'na(1,2)
2717 PRNT A (1, 2):INPUT #-1,A$
2722 進数エラー[1F]
2723 lfiles 1
2733 csave "b"
2743 run 100
2753 talk "f2ka":delete 10-20
2763 tron:troff
2863 ,
2868 restore 20275:run 13066
2878 talk "num_value"
2888 for i=1
2988 data 1,2,"ab",&hff,-3
2989 PRINT "F7KA"
kill "x"
3000 data left$(mid$(a$,len(b$)),asc(c$)+1)+chr$(13):for i=1
3010 put@ (0,0),a,pset
3020 data &hg
3030 poke &hfa00,peek(&hfa01)
3035 print "-"
3036 AUTO 10
3136 a$=b$+
3146 ply "fka"
3246 data zz,1,"yy",,ff
3247 DAOTA "TIME$",1
3248 lset a$=b$
3253 if a then 1 00
3263 new
3264 if a$<b$ or c>=d then print "x" else print "y"
3274 play "zz"
3264 A$="THENLIST"
3294 
3394 DATA 1,2,AB",&HFF,-3
3395 a$="o4c"
3495 TALKON'NITIWA."
3496 data t=a;;;c
3506 X=ABS X
3511 roll 1:play "o4t120l8v15c+d-e#"
3521 ex2ec &h100
3531 talk "MMLエラー[X]":a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3536 palet 1,2:talk "f1kon'nitiwa."
3636 TALK文エラー[
3637 restore 5864:run 6383
3638 put @(0,0),a%
3738 stop:read a,b$,c(1)
3748 play "o4t120l8v15c+d-e#"
3848 name "a" as "b"
3858 lset a$=b$:dim a(10),b$(3,3)
3868 console 0,25,0,1,0
3878 talk "c d e"
3978 data X
3988 files 1
3998 data "a$"a$"a$"a$",1:bsave "d",&h100,&h200
3999 data abs (1)
4000 cload *a
4005 dimm a(1),b:x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
4105 TALK "NUM_VALUE"UE"UE"
4110 for i=1
4210 line (0,0)-(10,10),,bf:wait &h10,1
4220 
4320 data fna$()
4330 console 0,24,0
4340 list 100
4350 line (0,0)-(10,10),c,bf
4360 exec &h100
4370 if a= then 20
4371 bm 1
4471 talk "fna(1,2)"
4481 data "asc(1)",1
4482 kanji 1
4492 talk a$,,b$
4493 ext
4503 3
4504 play "f2ka:c;;d"
4514 datdatdata f2xqaiueo
4524 restore 913:run 100
4534 play "a"
4544 data - 1 2 , 7
4554 if a$<b$ or c>=d>=d then print "x" else print "y"
4559 DATA "A B",1:CLOAD "A"
4564 open "f" for input as #1
4574 ' note
4584 width 40,20:total=tot+1:tota=2
4589 MENU
4599 return
4699 contont
4709 get #1,2
4719 play "ab"
4709 a$=="val(a$)"
4824 if a then b$="it's":c=1
4834 X$=A$+1
4839 talk "@1v10s0m3000"
4849 talk "num_value"
4850 a=:cls:end
4950 list 10-20
5050 進数エラー[X]
5150 on x) goto 10
5160 print "abs(1,2)"
data   f2 ^ ka / ki ?  
5180 if a then if b then 10 else 20
5170 a=
5195 SCREEN 2,2,2
5196 TALK "F2KA:ZZ"
5206 palet, 1,2
5207 error 5
5217 def fn f(x)=x*2
5317 data a	b
5327 def fn f(x)=*2:then
5337 .5
5338 play "f2ka":csave *a
5348 list 100-
5353 a$="roll(1)"
5363 a$="a bs(1)"
5373 TALK文エラー[
5383 進数エラー[ZZ]
5388 a$*":get @(0,0)-(7,7),a%
5398 TRON:TROFF
5498 for i=1 to n'loop
5598 DATA "  1 G ",FF
5608 CIRCLE (10,10),5,1,2,3,
5708 x$=string$(5,"*")
5718 error 5
5728 sousound 1
5733 name "a" as "b"
5833 a$="strng$(5)"
5843 error 5
5844 list v
5854 data 1 a
5864 data f2ka?:cde
5874 a$="]"
5974 cont
5984 talk "not"
5989 DATA 1,2,"AB",&HFF,-3
6089 key 1"run"
6099 erase a$(i)
6109 pa-let 1,2
6110 A$="F2KA-'"
6115 PSET STEP (1,1),3:BLOAD "C",&H100

6126 restore 9688:run 1893ア8
6136 z=abs(sin(a)*cos(b))
6236 for i=1
6336 進数エラー[ラー[ラー[ラー[ZZ]
6346 out &h10,1
6347 on x goto 175450,8648
6357 進数エラー[1F]
6362 read a,b$,c(1)
6372 PRINT #-1,A
6373 stop
6383 cload "a"
6393 MMLwエラー[
6403 e-5
6404 data f21
6414 talk a$ b$
6424 kill "x"
6434 data "  1 g "
a$="TALK文エラー[CDE]"
6445 gosub 179Ａ1:':next
6455 talk "f2ka-'"
6460 data "f25k",1
6461 pla(y a$,,b$+"c"
6466 gowto
6467 ? @10,"x"
6477 data  cあ
6478 total=tot+1:tota=2
6488 )
6493 play "cdefgab"
6503 llist v:list 10-20
6513 talk "f1kon'nitiw."
6523 talk "ｱｲ月π★"
6533 open "f" for input as #1
6633 p=lay "a"
6733 play "zz"
6743 x$=left$(y$,y$,2)+mid$("abc",2,1)+chr$(65):for i=1 to n step 2:s=s+a(i):next i
6744 name "a" as "b"
let a$=1
6854 a$="c;"
6954 3 BASIC行70は存在しません
6964 line (0,0)-(10,10),1,bf
6965 data "f:cde",1
6975 print "A)"
6985 data dski$(0,1,2,3)
7085 data "t=a;;;c",1
6985 clear ,&hc000
7096 a$="a(1,)":if x$="y" then k=k+1:goto 4850
7106 print a$+1
7116 get #1:circle (100,100),50,1
7117 goto 8040 extra
7127 RERN
7132 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
7142 LOAD "ZZ"
7152 EXEC &H100
7252 cload "a"
7262 PRINT "B"
7362 play "a b"
7363 play "c4294967296"
7373 a$="ya yu yo ra ri ru re ro wa ga gi gu ge go za zi zu ze zo da di du de do ba bi bu be bo ":lprint a$
7383 data "num_value",1
7388 cload?"&h1"

7408 GOSUB 21865:'
7418 clear 300,&hck000
7428 put@ (0,0),a,or:poke &hfa00,peek(&hfa01)
7438 width th 40,20
7448 talk "f1kon'nitiwa."
7449 ifint
7459 lprinrinrinrint a$
7469 play "o4t120l8v1c+d-e#"
7479 TALK "C D E"
7489 e3
7490 a$="b$"
7590 poke a,b:circle (100,100),50,1
7690 x=abs(1,2)
7695 error 5
7705 kanji 1
7715 print spc(3);tab(5);"x"
7716 DATA "ABG:PRINT #-1,A
7726 a$="cde"
7736 ate 1,2
7836 data "abs(1,2)",1
7936 cload "a"
7946 a$="a=b=c"

dat "abg
7962 list v
7972 data ab'gg
7973 print @p,a$
7983 return
7988 00
7998 if a$="x y"+ then 10
7999 x=a b(i)+c
8004 a$="zz"
8009 ' x  	 
8019 ta "n",1
8029 list 10-20
8030 TALK "ZZ":RENUM 100,10,10
8040 TOTAL=TOT+1:TOTA=2
8045 data "  f2 ^ ka / ki ?  '",1
8055 e 5:play "o4t120l8v15c+d-e#"
8065 renu	m 100,10,10:merge "m"
8075 on x goto
8076 PRINT #-1,A
8176 進数エラー[1F]]
8186 locate 1,2
8176 endx=1:sound 1,2
8206 data "ab",1
8216 CIRCLE (10,10),5
8226 auto 100,10
進数エラー[
8246 width 40,20
8247 error 5
8248 on error go to 100 x
8258 x=point step(1,2)
8358 talk
8363 a$="  a+1 "
8373 print "ZZ"
8378 for i = a to b step c
8478 talk "A:"
8488 print "部分シンタックスエラー[A$]"
8498 print "a"
8508 input "q";a,b$
8518 : x
8618 x=dskf(1,2)
8628 field #1,10 as a$
8638 print "dski$(0,1)"
8648 print "TALTO5"
8658 data "a < > b",1
llis t l
8678 circle (100,100),50,1
8688 talk " to 1"
8693 field #1,10 as a$
8698 kill "x"x"x":clear 300
8708 print "abc
8709 talk "zz"z"
8809 x:renum 100,10,10
8909 run "prog"
8919 IF A$=B$=C THEN 20
8929 a$="num_assissississign"
9029 ' note
9034 list 100 200
9039 a$="fka:v=a+;"
9049 b=)
9149 if a then close #1
9249 clear 300,:cls
9254 a$="o=b+;"
9264 csave*a$
9274 print#1,spc(3)
9279 data "zz",1
9284 on x gosub
9285 exec &hc000
9286 play:print "zz"
9287 print "abs x"
9288 進数エラー[ZZ]
9298 sound 1,2
9398 print "a$"
9408 PLAY "DSKI$(0,1)"
9418 print "a"
9408 data ab'gg:put @(0,0),a%
9424 bsave "d",&h100,&h200

9430 on error
9429 pset (10,20)
9430 print "c; d;"
9541 x=abs(-1):on error goto 4850
9551 net
9561 list v:list v
9571 nd
9581 GOSUB 2285:RETURN
9582 resume 100:restore 18815:run 18815
9583 DATA 1:PRINT
9683 stop
9688 tal"
9683 name "a" as "b"
9699 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
9799 bsave "d",&h100,&h200
9809 goto 9274 extra:data 1,2,"ab",&hff,-3
9909 play "amodb"
9910 ' note
9911 play "MMLエー[ZZ]":gosub 4320:'
9912 iles "a"
9922 name "a","b"
9932 if a then
9933 a=
9943 input #-1,a$
9953 bload "f",r,r
9958 merge "1.5"

9978 play "cdefgab"
9983 x=err(1)
9993 x$=mid$(b$)
10003 list 10-20
10103 TALK "F2KA",
10113 play "bandit"
10118 delete 0-20
10128 進数エラー[
10138 width 40,20
10148 console 0,24,0
10158 tv,a
data 1,2,"ab",&hff,-3
10259 csave a$+"1"
10264 talk "(a$(":llist v
)
10374 DEF FN F(X)=X*2:PALET 1,2
10384 then
10389 width 40,20:menu
10399 talk "goto1;"
10409 bload "f",,x
a$="f2#ka"
10419 get @(0,0)-(7,7),a%
10429 a$="f2ka: c d h"
10434 print "zz":play "yy"
10444 CLOSE
10445 color 1,2,3
10455 talk a$ b$
10465 gosub 17295:return:field #1,10 as a$
10466 let a=b*2+c/3-int(d)(d)(d):stop
10476 INPUT A$
10486 x$=dski$(0,1)
10496 for i=1
10497 def fn f(x)=x*2
10507 data dskf(1,)
10517 locate 1,2,
10522 . 5
10622 進数エラー[F2KA:ZZ]:cload "a"
10632 talk "a>=b"
10642 input "q";a,b$
10652 gosub 100:return:next
10662 talk "inkeykey$"
10663 DATA FN AN AB (X+1)
10664 A$="Ｆ"
10674 bsave "d",&h100,&h200
10679 talk
10684 bload "c",&h1#00
10694 return
10704 
10714 key 1,"list"
10724 )
10824 screen 2,2,2
10834 
10934 data MMLエラー[C;;D]
10944 play "a$(1,2,3,4,5)"
10954 ROLL 1
10964 csve 1
10965 put #1,2
10975 goto 3264 extra
10976 Ａinput "q";a,b$
10986 p<rint a;b$,tab(3);spc(2)
10987 data "f2 ka ",f2 ka
10997 a=1 "x  y"
11007 play "zz":input "q";a,b$
11017 load "f,a
11027 wait 1,,3:on error goto 15240
11037 width 40,20
11047 AVE
11057 talk "a=open	 end"
11067 poke 1
11077 SAVE "F"
11087 =:play "o4t120l8v15c+d-e#"
11088 run
11098 kanji (0,0),1441 &h3442,&h3443
11108 t "--a"
11109 talk "f1kon'nitiwa."
11110 COLOR ,,3
11120 for i=1+ to 9
11220 field 1,w*2 as a$
11230 get @(0,0)-(7,7),a%
11235 llist
11245 talk "rya ryu rye ryo gya gyu gye gyo zya zyu zye zyo bya byu bye byo pya pyu pye pyo ":key 1,"list"
11246 x$=""
11251 width 40
11256 lprint a$
11266 talk "MMLエラー[C;;Dあｂ]"
11256 FILES
11286 KANJI (0,0),1,
11296 a$="i"
11306 IF A THEN B=1 ELSE C=2:D=3
11406 BGM
11416 print "MMLエラー[ZZ]"
11417 a$="1g
11427 data 1,2,"ab",&hmff,-3
11437 talk "f2kyakyonyu"
11447 on error goto 100
11457 open f$ as n
11458 進数エラー[1 G ]
11463 return:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
11468 print a;b$,tab(3);spc(2):width 40,20
11568 進数エラー[O4C]
11573 data 1,2,"ab",&hff,-3
11583 z=abs(sin(a)*cos(b))
11593 talk "f2ka:v=a+;"
11693 roll ,,y
11698 kanji 1
11798 dアata cde
11808 ー[ZZ]
11813 name "a" as "b"
11913 
11918 a=
11928 on x" gosub:let a=b*2+c/3-int(d)
11933 a$="o=b;c"
11928 x=+5:new
11935 files
12035 priアnt "a"
12040 ls$=b$
12045 paint (10,10),1,2
12050 x$=string$(5,"*")
12060 pl7ay "TALK文エラー[ZZ]":bgm 1
12160 key 1,2:gosub 6493:return
12260 data "sh",1
12270 print "a"
12370 data f21:delete 10-20
12380 tron:troff
12381 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
12391 field #1,10 as as as a$
12491 play ab(x)"
12501 if a$="then" then 10
 12502  name "a","b"
12602 A=LEN("IT'S"):B=1:BGM 1
12702 exec &h100
12712 if x$= then k=k+1:goto 1379
12717 OPEN "F" FOR INPUT AS #1
12727 play "mod$"
12737 stop
12747 BLOAD "C",&H100
12748 DATA A
12848 csave *a
12849 cload "a"
12859 PRINT "A$=B$=C$"
12864 def fn a (x) = x
12874 data "   ",1:play "o4t120l8v15c+d-e#"
12879 x=fna
12880 if ago to 100
12890 play "--a"
12900 pset (a,b),3
12905 if a<b<c then 20
12915 if x$="y" then k=k+1:goto 10986
12925 LIST 10-20
12926 a$="chi"
12936 on (x gosub 10,20
12946 ":return
12956 lt(d)
12966 talo4"
13066 play "zz":print "yy"
13166 read a,b$,c(1)
13176 進数エラー[1.5]
13186 merge "1.5"
13286 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
13296 resume 05
 13301  x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
13302 open "f" for input as #1
13402 PRINT A;B$,TAB(3);SPC(2)
13412 進数エラー[ZZ]:bload "c",&h100
13417 data 1f
13427 G0,0),A:LSET A$=B$
13437 let a=1
13537 kill "x"
13538 circle (100,100),50,1:play "o4t120l8v15c+d-e#"
13539 data "a$",1
13639 data "a$",1
13739 ' back`quote
13744 color 1,2,3
13754 a=1:resume next
13764 x=a b(i)+c:dim a(10),b$(3,3)
13774 a$="str_value"
13775 16進数エラー[Zー[ZZ]
13780 print a;b$,tab(3);spc(2)
13785 talk "f1kon'nitiwa."
13795 data 1,2,"ab",&hff,-3
13800 x=dskf()
13801 A=1:B=C AND
13806 prin a;b$,tab(3);spc(2)
13816 a$="exp(1)":on k+1 gosub 10664,10664,10664
13916 print "zz"
13917 IF A<B<C THEN 20:GOSUB 7690:'
13922 bgm 1
13932 x=a=b=c
13942 data str_value
13952 talk "HENRENUM100,"
14052 talk "len(left$(a$,2)+x)*2"
14062 console 0,24,0
14072 for i=1 to n step 2:s=s+a(i):next i
14073 new
 14173  CLOSE 1,
14183 ext
14193 data APRINT
14198 REM A REMARK:GOTO 9:TALK "F1KON'NITIWA."
14203 : rem x : ' y
14204 CLOAD
14214 exe &h100
14219 def fna()=1
14220 data err
14225 00 ::play "cdefgab"
14226 endx=1
14326 a$="f2ka???"
14336 kill "f"
14346 taln'nitiwa."
14351 a$="banditditditdit"
14361 d c d e, z z
14371 csave*a$
14381 "X  Y"
14481 clear 300,
14491 print a"b
14492 data "abg
14502 a
14512 talk "]":on x goto 7715,7715
14522 cload *a:color 1,2,3
14532 field #1,as a$
screen 2,2,2
14642 bsave "d",&h100,&h200
14652 TALK "NUM_VALUE"
14662 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
14762 datdatdatdata "abc
14767 print "cde"
14772 csacsacsacsave*a$
14782 if a then 1 00
14882 on (x gosub 10,20
14883 a$="len(1)"
14888 x=-a^2
14898 csave *a
14998 talk "peek "
15008 print "f2ka:v=a+;"
15018 width 40,20
15019 print "f2+ka"
15020 MERGE "M"
15030 on x) goto 10
15040 10進数エラー[1.5]:data 1,2,"ab",&hff,-3
15140 wth 40,20
15240 ' note
15245 talk"val(1)"
15255 TALK "F1KON'NITIWA."
15256 data c;;dあｂ
15257 play ay ay "f"
15267 A=VAL("12")+ASC(B$)+LEN(C$)+INSTR(1,A$,"B")
15277 circle (100,100),50,1
15377 read a,b$,c(1):circle (100,100),50,1
15477 screen ,,3
15487 dim a(10),b$(3,3):on k+1 gosub 11583,11583,11583
15497 llist v
15507 PLAY "HEX$(1)"
15512 LET A=B*2+C/3-INT(D)
15513 get @(0,0)-(7,7),a%
15514 $x=err
15614 play "4":restore 1519:run 1519
15619 DEF USR = A
15629 talk "to 5"
15729 paint step(1,1),,3
15739 prinrt "a"b
15749 ' 
15754 poke a,b
a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
15765 A$="F2"F2"
15865 llist v
15965 x=abs(1,2)
16065 for i=1 to n step 2:s=s+a(i):next i
16075 
16080 files
16081 print "o 4":get @(0,0)-(7,7),a%
16091 SOUND 1,2
16096 a=1:b=2:play "cdefgab"
16097 restore 22301:run 15030
16102 lset a$=b$
16202 
16212 cload?
16217 data "zz",1
16222 a$=b$+c$+"d"
16232 =""
16242 merge "m"
16247 erase a$(i)
x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
16447 csave *a
16452 print "mid$(b$,i,j)":llist v
16453 	
16454 data n36.
16554 print "a "
16555 x=+5
16655 10進数エラー[
16665 data "fre(0s)",1
16675 auto 100 10
16685 data "str_value",1
16695 exec &h100
16696 circle (10,10)
16796 a=":"
16806 csave 1
close #1
16907 csave "b"
17007 if x$="y" then k=k+1:goto 17515:palet 1,2
17017 error 5:cls
17027 X=$
17127 ' it's "quoted" 月 ｱ 	 tab
17137 csave a$+"1":list 10-20
17138 X=ABS(1,2)
17143 talk "a "a "a+"
17144 color 1,2,3:kanji 1
17154 a$="ab"
a(i)=1:a(1,2)=b(3)*-c+not d
17165 return
17175 cont
 17185  play "c"+
17195 PUT@ (0,0),A,OR
 17295  new
17305 l)oad "f",a
17405 data "num_value",1
17415 key n,k$
17425 talk "a)"
17435 DATA "  1 G "
17440 CSAVE A$+"1"
17441 print "o4>c"
17446 print< "dskf(1)"
17447 +&hff+abs(2)
17448 if x$="y" then k=k+1:goto 19098
17458 16数エラー[ZZ]
17459 Y"
17469 put@ step(1,1),a,pset
17479 get #f,r
17489 talk ";"
17499 data gg:data jhh
17500 進数エラー[1G]
17505 close 1,2
17515 play "  1g ":data 1,2,"ab",&hff,-3
17525 a$="部分シンタックスエラー[]"
17535 .5
17540 line (0,0)
17545 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
17555 print "n"
17655 a$="(a$"
17656 input #-1,a$
17666 e n d
17676 
17686 print spc ( n ) tab(n+1)
17696 goto 30
17706 goto 6336 extra
17716 talk "a"
17726 print "f2ka:zz"
17736 A
17737 a$="  f2 ka "
17738 merge "m"
17838 play ,,"c"
17848 put@ (0,0),a$
17858 進数エラー[
17868 load "f"
17878 a$=""
17888 dim a(n)
17898 
17908 data val(a$):console 0,24,0
17918 talk "z z":if a$<b$ or c>=d then print "x" else print "y"
17919 if a then b=1::c=2:
17929 DATAATA F2+KA
17939 a$="n36 4."
17949 def usr=&hc000
17950 b=)
17960 e a+1
17961 put@ (,0),a$
17971 print "ABG"
17981 files
17982 lset a$=b$
17992 delete 10-20
18092 talkalk "]":files
18097 auto 100 10
18098 PRINT "A"
18103 loa "f",a
18113 a$=1
18123 y34
18223 printe"
18323 print nt nt nt "a bs(1)"
18333 list v
18338 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
18348 on x gosub 10 , 20 , 30:a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
18358 for i=len("to") to len("a:step"ep"ep")
18359 AUTO 100,10
18369 circle (100,100),50,1
18370 kanji 1
18380 roll 1
18390 list v
18490 EN
18590 data ;
18690 NEXT I
18700 print a;b$,tab(3);spc(2):screen 2,2,2
18800 clear ar ar ar 300
18805 cload *a
18815 data 1,2,"ab",&hff,-3
18825 talk "MMLエラー[ZZ]"

18926 play "fre(a$)"
18927 circle (10,10),5,,,,,
18928 list v
18938 
18948 PRINT "F2KA/"
18958 DATA "THENCLOSE#1",1
19058 play "inkey$"
19068 on error gosub 100:pset (a,b),3
19078 a=1'x=2
19083 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1):exec &h100
19088 if a>1 and b<2 then 1499 else 18490:csave "b"
19098 :auto ,
19108 X=ERR(1):FOR I=1
50 5 MMLエラー[ZZ]
19213 cload "a":a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
19214 進数エラー[1F]
19219 on x
19220 TALK "TIME$"
19320 def fna$(x)=x$
19325 data  
19320 put @(0,0),a%:talk "f1kon'nitiwa."
19435 data dsk1,2,3):sound 1,2
19535 resume nextxtxt
19545 put #1
19546 put@ (0,0),a,or
19551 talk "f2ka":a$="zz"
19556 preset step(1,2)
19566 filfilfilfiles n+1
19576 data"eof(1)",1
19586 print "xto5"
19596 color 1,2,
19696 a(1,2)=tb(3)*-c+not d
19706 :list
19716 bsave "f",&hc000
19726 key 1,"list"
19727 data a
19737 talk "f2vka?*"
19738 ):bload "c",&h100
19743 :dsko$(1",2,3,4)
19753 play "ZZ":pset (a,b),3
19853 error 5:def fn f(x)=x*2
19953 if a thene 20 30
19958 open "f" for output as #1
19968 if a$="then" then 10
20068 color ,,3
20078 .5
20088 RINT "NUM_VALUE":A(1,2)=B(3)*-C+NOT D
input"q";a,b$
20103 if a>1 and b<2 then 213 else 16685
20113 a=
20114 name "a" as "b"
20124 if a$="then" then 10:llist v
20134 g o t o 100
20144 data "order",1:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
20154 csave*a
20164 wait1,2,
20165 talk "f1kon'nn'nitiwa."
20170 pset (10,20):print a;b$,tab(3);spc(2)
20270 run a$+"2" , r
20275 locate 1,2
20285 print a;b$,tab(3);spc(2)
20295 renum 100,10,10
20305 00
20306 list v,a(
20316 : rem x : ' y
20326 list 100 200
20336 talk "and$"
20337 goto100
20338 talk ".5e3"
20339 a$="a and b"
20349 if a) then 10
20350 datdatdatdata "n (i, len(a$ (j)))",1
20355 def fnx*2
20356 print".3"
20366 input "name",n$
20371 print "zz"
20376 roll 1
20381 data cos(1)
20376 for i=1
20392 kanji 1
20393 open "f" for input as #1
20493 X=
20593 data "":menu
20594 get @(0,0)%
20694 if a then b=1:c=2
20699 a$=b$+c$+"d"
20799 play "o4"+"c":list 10-20
20804 line (0,0)-(10,10),1,bf
20805 talk "num_value"""
20810 data z z,"zz"
20820 screen ,,3
20830 bload "f",r:delete 10-20
20831 key 1,"list"
20841 list 10-20
20851 talk "log(1)"
20856 print "a:b"
20866 e3
20876 x=
20881 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
20981 d1
20991 data "f2ka*?",1
21001 talk 1
21011 .2.3

21211 rem a remark:goto 9
21311 x=err
21321 gosub x
21326 def fnafnafna=1:resume next
 21327  screen 1,2,:clsclscls
21337 k-
21347 print "a1b2c3"
21348 if a>1 and b<2 then 22079 else 20326
21358 x=point(1)
21368 lst l,a
21378 CSAVE *A:LOCATE 1,2
21478 console 0,24,0
21479 A$="MMLエラー[ZZ]"
21489 menu
21499 data num_value
21509 bgkm 1
21519 then
21619 GET 111
data "mid$(b$)",1
21634 list 100:cload *a
21639 "str_value",1:let a=b*2+c/3-int(d)
21640 data o4=a+;
21645 cirle (10,10),5,1,2,3,:new
21655 B$=STRING$(3,"X")+HEX$(255)+OCT$(8)+STR$(1)
21755 a$="pe"pe"peek "
21765 ERASE A:READ A,B$,C(1)
21865 9 変数[せん
21875 bload "f",&hc000,r
21885 input "q";a,b$:new
21985 playayay
21995 print "a:b'c"
22005 prit "v="
22010 data t=a;;c
22011 talk "cde":lprint a$
22021 PLAY "OCT$(1)"
22031 talk "a"
22041 play "num_value"
22042 cload*a:csave*a
22047 play "a o r b":auto 100,10
22057 rem a remark:bgoto 9
22067 CIRCLE (100,10),50,1
22068 print "c000000000004"
22078 cload * ab
22178 for i=1 to n step 2:s=s+a(i):next i
22278 50 6 TALK文エラー[YY]
22279 t
22289 data -1
22299 sound 1,2
22300 osub 100
22301 a$="chi"
22311 PLAY "ASC(AW$)"
22321 print "c;;d"
data "dski$(0,1,2)",1:list 10-20
22426 gosub 100 x
22526 if a goto 100:b=
22536 >
22546 a(1,2)=b(3)*-c+not d
22547 LPRINT A$
22557 a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0
22657 9 変数[B()]はどこからも代入されていまん
22757 
22767 circle (10,>10),5
22777 gosub 11935:return
22787 field #1,10:print x:resume next
