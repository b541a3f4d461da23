1 1,a$
11  	
21 "goto 100
31 cload a$
41 input a,
42 a$="1g
43 read a (i, j+k)
53 poke &hfa00,peek(&hfa01)
63 talk "a$<>x"
163 GOSUB 200:':LET A=B*2+C/3-INT(D)
164 data "c=a;",1
174 field #1,10 as a$
184 KILL "X"
194 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
199 datdatdata a$=
200 lprint a$
210 erase a
220 print "abc"
320 X=ERR(1)
321 :bsav "f",1
326 data zz
336 print "a-+1"
436 taltalk "f1kon'nitiwa."
446 
447 exec &h100
452 on error goto 1177
462 PLAY "C":PRINT "ZZ"
467 DATA "FNA",1
567 locate 1,2
568 list 10-20
569 ROLL 1
574 cls:ed
584 data a and b
589 play "asc(a$)"
689 list v,a(i):menu
699 goto100
700 read a,b$,c(1)
710 on error
715 play "a m o d b"
720 n
820 PUT@ (0,0),A,XOR
830 data f2+ka
840 play "de":get @(0,0)-(7,7),a%
841 PLAY "FNA"
roll 1,2
942 go to 100:sound 1,2
947 b$=tring$(3,"x")+hex$(255)+oct$(8)+str$(1)
952 merge "m":list 10-20
962 .5
967 list 10-20
1067 men7u
1077 x=peek(100)+1
1177 new
1187 play "&hffand 1"
1192 data f2
1202 endx=1
1212 for i=1
1213 erase a
1313 console 0,24,0
1323 print "f2+ka"
1333 00
1343 play "x":read a,b$,c(1)
1353 cload:cload?
1363 pset (a,b),3
1364 data "b",1
1464 a$=1
1564 x=len("a:b")
1574 paint (10,10),1,
1584 resume net
1684 tron:troff
1689 bsave "x",0,1
1699 data "ab;",1
1704 restore 4823:run 9892
1714 rem a remark:goto 9
1715 DATA 1 G
rem a:b
1717 E5
1727 a=1
1737 pset (a,b),3
1837 if a then 40 x
1847 poke &hfa00,peek(&hfa01)
1857 list 100 200:llist v
1957 for i=1
1967 FOR I=LEN("TO") TO LEN("A:STEP")
1968 print #1, "x" , a$:pset (a,b),3

1988 A(1,2)=B(3)*-C+NOT D
1993 ON K+1 GOSUB 4072,952,3234
2003 print spc ( n ) tab(n+1):key 1,"list"
2013 menu
2023 renum 1000,10
2123 data zbz,1,"yy",,ff
2023 a$="]
2134 roll ll 1
2144 renum 100,10,10
2154 LIST 10-20
2254 total=tot+1:tota=2
2264 .5
2274 data "count$",1
2284 data zz,1,"yy",,ff:new
2384 dims=1
2389 A
2384 llist v:sound 1,2
2404 cload "a"
2504 x=+a:sound 1,2

2519 error 5 5 5 5
2520 read
2620 x=peek(100)+1
2630 BGM 1
2730 on k+1 gosub 336,18796,4067:on x goto 4047,4047
2735 goto 4182 extra
2740 進数エラー[1 G]
2750 data "a:b",1
2850 play "zz"
2851 play "o4c"
2951 if a then dsko$(1,2,3
2961 RETURN
2962 llist v:print #-1,a
2972 print "a	b"
2973 CLOAD*
3073 print time$
3074 talk "f+ka"
3084 A$="NUM_VALUE"
3184 play "zz"
3194 on x goto ,20,,30
3204 get@ (0,0),a
3214 if a$=b$=c$ then 20
3219 CONSOLE ,,,,
3214 bsave "d",&h100,&h200
3234 ERRＡOR 5
3244 play "v=a+;":wait &h10,1
3344 p
3354 menu
3364 read a,b$,c(1)
3374 field #1,10 as a$
3379 list 100-200-300
3380 data f20:cde
3480 a=1 "  y"
3490 a$=" "
3500 kanji 1
3490 x=err)x
3610 talk "a"
3710 PLAY "CDE":A$="ZZ":TALK "F2KA":B$="ZZ"
3720 de fna()=1
3721 cload?"&h1"
3821 40 x
3826 sound 1,2:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
3836 BLOAD "C",&H100
3936 data "o=v+;c",1:return
3941 print "f2ka???"
 3946  
3947 print "a$"
4047 csave *a
4057 screen ,,3
4067 let a=b*2+c/3-int(d)
4072 lcopy
4082 data "b",1
4182 10 変数[A()]はどこからも参照されていません
4192 PRESET STEP(1,2)
4292 gosub x
4302 )
4312 
4322 play "cdefgab"
4332 fileileileiles:palet 1,2
4337 a=":"
4347 dat  :restore 1737:run 1737
x$=chr$(a$)
4358 bsave "d",&h100,&h200
4363 play "str_value"
4364 lprint a$
4464 play "a$=x to  y"
4465 MMLエラー[:BLOAD "C",&H100
4470 a$="1g
4471 put 1
4481 x=+a
4491 data "a$=b$",1
4492 data "a b",1
4497 if a then close #1
4597 play "  f2 ^ ka / ki ?  "
4602 data "m1 ",1

4622 aut100,
4623 print "zz"
4723 play "a"
4823 on x gosub 10 , 20 , 30
4833 print ;"x"
4843 resume next
4844 screen 2,2,2,2
4854 roll 1
4864 width 40
4874 out &h10,1
4875 next i,j:screen 2,2,2
4876 open "f" for input as #1
4976 ' `
4977 data "bandit",1:let a=b*2+c/3-int(d)
4987 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
4997 cls:end:merge "m"
5007 dskdskdskdsko$ 1,2,3
5017 TF1KON'NITIWA."
