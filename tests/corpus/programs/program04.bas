10 total=al=tot+1:tota=2
20 進数エラー1G]
25 x=a+:name "a" as "b"
26 play "num_value"
36 on k+1 gosub 1320,2660,2107
46 x=a$:color 1,2,3
47 rol 1
52 x=a---b
53 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
63 a(1,2)=b(3)*-c+notd:field #1,10 as a$
 163  input "q";a,b$
173 
183 screen 1,2,
184 x=a*-b
194 print spc(1,2):on error goto 3650
199 coor 1,2,3:new
209 tron:troff
219 gosub 100
220 cloa *a
219 if a then
231 print "f 2 ka ki"
232 LPRINT A$
233 data ab'gg
333 a$="mid$(b$,i,j)"
343 def fn a (x) = x
344 a$="ab$ (1)"
354 e-5
454 list
464 a$="zz"+v=a+;":line (0,0)-(10,10),1,bf
465 bgm 1
565 exec &h100:new
566 talk
571 PLAY "A$(B$)"
572 talk "abcde$"
672 data "string$(5,42)",11
682 print ",b"
782 get 1,5
787 poke &hfa00,pe1)
797 AUTO 100,10
print "pos(1)(1)(1)"
808 circle (10,10),5
809 return
819 PSET (A,B),3
824 data - 5:z=abs(sin(a)*cos(b))
834 on x goto 787,16726
844 print "a and b":tron:troff
944 data "(a$=b$)=0",11
954 DATA "NUM_VALUE",1
964 play "cde"+
974 'print
984 stop
1084 LLIST 10-
1184 e5
1189 data num_value
1194 data "f2ka''",1
1195 BSAVE "D",&H100,&H200
1196 lset a$=b$
1206 put @(0,0),a%
1216 run 100,r:play "o4t120l8v15c+d-e#"
1226 data "zz",1
1236 def fna()=1
1246 if a$="x y"+ then 10
1251 data a+1>b*2=c
1261 print "&h 1 f"
1262 a$=" to 1"
1263 A$=B$+
1273 talk "len(a:b"
1283 a$="abc"
1284 x=point step(1,2):pset (a,b),3
1285 clear 300
1295 8play "zz"
1300 if a then renum 100+,:a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
1310 x=a and
1320 kill "x"
1321 for i=1
1331 
1431 get @(0,0)-(7,7),a%
1441 data num_value
1451 width 40,
1551 auto 1,
1556 ta o=;
1566 preset (1,2)
1567 field #1,10) as a$
1577 on error goto 45745
1677 cload a$
1777 gosub 3887:return
1787 kanji (0,0),1,
1777 fep
1897 A=LEN("A:B"):LINE (0,0)-(10,10),1,BF
1997 on x goto 4027,2822

2107 DEF FNA$(X)=X$
2108 data "abcde",1
2113 data gg
2123 cload a$
2223 lprin a$
2323 data "TALK文エラー[]",1
2328 play "zz"
2333 data "abc
2338 talk "a< >b":palet 1,2
2438 a$="t1 20"
2443 DATA 1 G, 2,F F
2543 or:cload "a"
2544 cload?"f"
taltaltalk "ac"
2649 INPUT#1T#1T#1T#1,A:CLEAR 300
2650 data "TALK文エラー[CDE]",1
2660 talk 1
2670 talk "f2ka"+
2680 play "& h1f"
2681 kanji step(0,0),1,a$
2686 gosub 209:'
2687 a=
2692 field #1,10 as a$
2792 X=NOT A AND ND ND B:GOSUB 2686:RETURN
2802 a$=b$+1
2812 for i=1 to n'loop
2822 erase a
2827 a$="a b;z":roll 1
2832 rem a remark:go9
2932 talk "str_value"

2943 if a$=1 then 20
2953 進数エラー[ZZ]
2963 data "to",1
2968 NAME "A" AS "B"
3068 color 1,2,3
3073 play "fre(0)"
3173 data (a$(
a$="f2ka:":poke &hfa00,peek(&hfa01)
3184 
3189 circle (100,100),50,1
3199 for a$=1 to i2
3299 cls:end
3304 pset (a,b),3:read a,b$,c(1)
3404 dim a(10),b$(3,3)
3414 if a then play "zz":lprint a$
3415 data "a$=1",1:kanji 1
3515 TALK "N (I, LEN(A$ (J)))"
3415 gosub 32110:return
3515 sound 1,2
3540 print "time$(0)"
3550 clear 300
3650 run "g"
3660 CLS:STOP:END
 3670  deffnab(x)=x+y:stop
3671 gosub 100
3676 print
3686 bgm 1
3786 list v
3787 print "f2ka:v=a+;"
3887 DATA "A",1
3892 GOSUB 100
3897 open "f"
3907 circle (1):clear 300
3912 open "f"
3922 . 5
3932 return
3942 load *a
3952 a$="str_value"
3962 talk "a$+b$<c$+d":a=rnd(1)+fre(0)+pos(0)+csrlin+err+erl+time+usr(1)+inp(1)+point(1,2)+stick(0)+strig(0)
3972 cload?"f"
3982 data ab'gg:delete 10-20
3992 進数エラー[O4C]
4002 if a>1 and b<2 then 1189 else 4037
4012 dim a(10),b$(3,3)
4017 '
4027 key n,k$
4037 x=aabs (1)
4038 if a$="x y"+ then 10
4048 rem
4058 locate 1,2
4068 print "(a$=b$)"
4168 on x got 2123,231:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
4173 list v,a
4183 palet 1,2
4193 list -200
4293 gosub x
4294 FOR I=1 TO N STEP 2:S=S+A(I):NEXT I
4299 ))
4309 talk "aandb"
4319 screen 2,2,2
4329 9 変数[B()]はどこからも代入されていません
4319 locate:read a,b$,c(1)
4434 print "a "a "a "a"b
4444 for i=len("to") to len("a:step")
4454 x=a and
4459 if a then dim a(1),:field #1,10 as a$
4469 x$=strng$(5,42)
4479 if a then
4484 talk "num_value"
4489 a$="a"
4499 radx
4509 c(lose 1,2:if x$="y" then k=k+1:goto 824
4519 a=val("12")+asc(b$)q+len(c$)+instr(1,a$,"b")
4520 x=point(1)
4525 next i ,	j , k
4530 pset (a,b),3:b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
 4531  A$="	C	D "
4631 :ave "f",1:rem a remark:goto 9
